#include "line_marks.h"

#include "caret_notation.h"

#include <QLineEdit>

namespace test {

QString Marked(const QLineEdit& line) {
    const int start = line.hasSelectedText() ? line.selectionStart() : line.cursorPosition();
    return QString::fromStdU16String(
        Mark(line.text().toStdU16String(), start, int(line.selectionLength()), line.cursorPosition()));
}

QString Tag(const QString& marked) {
    return QString::fromStdU16String(Mark(Unmark(marked.toStdU16String())));
}

} // namespace test
