#pragma once
// Test help: the controls of the window Form1 as its users are told of
// them, one row each from the top: kind, place and size at 96 pixels per
// inch (a combo box's height is its field's, which follows its font), start
// text with the decimal point, font and whether it is a tab stop. The rows
// the suites compare a built window with, at 96 pixels per inch and scaled.
//   kForm1Controls[0] -> Label1, a label at 32, 24, 108 x 16, "Высота, hб, мм",
//                        13 px bold

#include "row_names.h"
#include "rules/geometry.h"

#include <vector>

namespace test {

enum class ControlKind { Label, WrappingLabel, ComboBox, Edit, Button, SiteButton };

struct ControlRow : Tagged {
    const char* name;
    ControlKind kind;
    rules::Rect bounds;
    const char* text;
    int fontHeight; // LOGFONT height: negative, the characters' pixel height
    bool bold;
    bool tabStop;
};

extern const std::vector<ControlRow> kForm1Controls;

} // namespace test
