#pragma once
// Test help: a Qt line's caret and selection in the caret notation of
// caret_notation.h, and a row's text with its caret marked for its tag.
//   a line "40" with "0" selected from 1, caret at 2 -> Marked: "4[0]"
//   a line "45", caret at 2, nothing selected        -> Marked: "45|"
//   Tag("45")  -> "45|"      Tag("4[0]") -> "4[0]"

#include <QString>

class QLineEdit;

namespace test {

QString Marked(const QLineEdit& line);
QString Tag(const QString& marked);

} // namespace test
