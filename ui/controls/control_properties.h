#pragma once
// The properties that every control of the window takes from its row of the
// control table (rules::ComponentDefinition), and how they map onto Qt:
//   bounds           -> geometry within the client area, in 96-dpi pixels
//   FontKind         -> Window: follows the window's font; the others set their own
//   a font's colour  -> the caption's (text, window text and button text);
//                       none: the palette's own
//   ColourKind       -> Parent, clWindow: the palette's own (fields are Base);
//                       clBtnFace: the face colour (Button) fills the control
//   hint             -> tooltip; empty: none
//   CursorKind       -> HandPoint: the pointing hand
//
// Fonts: the family of rules::FontOf where it is installed, else Liberation
// Sans, at its pixel heights and in its style.

#include "rules/form_definition.h"

#include <QFont>
#include <QStringList>

class QWidget;

namespace ui {

// The family asked for when it is among those installed, else "Liberation Sans".
QString FontFamilyFrom(const QString& family, const QStringList& installed);

// The font of a kind, in the family chosen from the fonts installed here.
QFont FontOf(rules::FontKind kind);

void ApplyProperties(QWidget& control, const rules::ComponentDefinition& row);

} // namespace ui
