#pragma once
// The properties that every control of the window takes from the window's
// definition, and how they map onto Qt:
//   bounds           -> geometry within the client area, in 96-dpi pixels
//   FontKind         -> Window: follows the window's font; the others set their own
//   ColourKind       -> Parent, clWindow: the palette's own (fields are Base);
//                       clBtnFace: the face colour (Button) fills the control
//   hint             -> tooltip; empty: none
//   CursorKind       -> HandPoint: the pointing hand
//
// Fonts: "MS Sans Serif" where it is installed, else Liberation Sans, at the
// same pixel heights:
//   Window      11 px regular    Label       13 px bold
//   BoldWindow  11 px bold       SiteButton  11 px bold, teal 0,128,128

#include <QFont>
#include <QRect>
#include <QStringList>

class QWidget;

namespace ui {

enum class FontKind { Window, Label, BoldWindow, SiteButton };
enum class ColourKind { Parent, clWindow, clBtnFace };
enum class CursorKind { Default, HandPoint };

struct ControlProperties {
    QRect bounds;
    FontKind font = FontKind::Window;
    ColourKind colour = ColourKind::Parent;
    const char* hint = ""; // UTF-8
    CursorKind cursor = CursorKind::Default;
};

// "MS Sans Serif" when installed is among the families, else "Liberation Sans".
QString FontFamilyFrom(const QStringList& installed);

// The font of a kind, in the family chosen from the fonts installed here.
QFont FontOf(FontKind kind);

void ApplyProperties(QWidget& control, const ControlProperties& properties);

} // namespace ui
