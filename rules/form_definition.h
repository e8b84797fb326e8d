#pragma once
// The window Form1 as both front ends build it: its own properties and one
// row per component, in the order the components are created, with the kind
// of control each row makes. Positions and sizes are pixels of a display of
// 96 pixels per inch; texts are UTF-8.
//
//   Form1Definition()              -> caption "Вес обрешетки", outer corner
//                                     342, 120, outer size 331 x 388, controls
//                                     covering 281 x 353 of the client area
//   Form1Component("ComboBox4")    -> a combo box at 184, 120, 81 x 21, list
//                                     "1.1" "1.2" "1.3" "1", tab order 3
//   Form1TabOrder()                -> ComboBox1, ComboBox2, ComboBox3,
//                                     ComboBox4, Button1, ComboBox5, Edit1,
//                                     ComboBox6, Edit2
//   Form1Captions()                -> which label names which box
//
// A control's look is its row's and nothing else's: the face colour
// (ColourKind), the cursor (CursorKind) and the font (FontKind, FontOf):
// family, height, style and the caption's colour. Both front ends read them
// here; an edit of a row changes both windows.
//   Window      11 px regular    Label       13 px bold (10 points)
//   BoldWindow  11 px bold       SiteButton  11 px bold, teal
// all of the family kFontFamily where the system has it, captions in the
// system's window text colour but the site button's.

#include "rules/geometry.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rules {

inline constexpr char kApplicationTitle[] = "Вес обрешетки";
inline constexpr char kFontFamily[] = "MS Sans Serif";
// The pixel density the positions, sizes and font heights are given for, and
// the height of the digit "0" of the window font there.
inline constexpr int kDesignDensity = 96;
inline constexpr int kDesignTextHeight = 13;
// How long both delays wait before their work, in milliseconds.
inline constexpr int kDelayMs = 500;
// How many rows an open list of a combo box shows at the most
// (DropDownCount): every list of the window opens whole, without a scroll bar.
inline constexpr int kDropDownCount = 30;

enum class ControlKind { Label, ComboBox, Edit, Button, SpeedButton };
enum class FontKind { Window, Label, BoldWindow, SiteButton };
enum class ColourKind { Parent, clWindow, clBtnFace };
enum class CursorKind { Default, HandPoint };

// A fixed colour: red, green and blue, 0 to 255 each.
struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct FontDefinition {
    int pixelHeight = 11; // character height at 96 pixels per inch
    int points = 8;       // the same, in points
    bool bold = false;
    // The caption's colour; none: the system's window text colour (clWindowText).
    std::optional<Rgb> colour = std::nullopt;
    const char* family = kFontFamily;
};

FontDefinition FontOf(FontKind kind);

struct FormDefinition {
    const char* caption;
    Point outerPosition; // top-left corner of the frame on the screen
    Size outerSize;      // frame and caption bar included
    Size extent;         // the part of the client area the controls cover
};

struct ComponentDefinition {
    const char* name;
    ControlKind kind;
    Rect bounds;
    FontKind font = FontKind::Window;
    ColourKind colour = ColourKind::Parent;
    const char* hint = "";
    CursorKind cursor = CursorKind::Default;
    const char* text = "";          // caption or start text
    std::vector<std::string> items = {}; // the list of a combo box, in list order
    int tabOrder = -1;              // -1: not a tab stop
    bool wordWrap = false;
};

const FormDefinition& Form1Definition();

// In the order the components are created: Label1 to Label8, SpeedButton1,
// ComboBox1 to ComboBox4, Button1, ComboBox5, Edit1, ComboBox6, Edit2. The
// timers have no row: all they have is their fixed kDelayMs.
const std::vector<ComponentDefinition>& Form1Components();

// The row of a component in a table (Form1Components() unless a test builds
// a window from another); a name without a row is a programming error
// (std::logic_error).
const ComponentDefinition& ComponentIn(const std::vector<ComponentDefinition>& table, std::string_view name);
const ComponentDefinition& Form1Component(std::string_view name);

// The tab stops in their tab order.
std::vector<const ComponentDefinition*> Form1TabOrder();

// Which label captions which entry or result box: the label beside it, whose
// text names the box for a screen reader.
//   ComboBox1..ComboBox5 -> Label1..Label5   Edit1 -> Label7
//   ComboBox6            -> Label6           Edit2 -> Label8
struct CaptionDefinition {
    const char* box;
    const char* label;
};

const std::vector<CaptionDefinition>& Form1Captions();

} // namespace rules
