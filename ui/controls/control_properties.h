#pragma once
// The properties that every control of the window takes from its row of the
// control table (rules::ComponentDefinition), and how they map onto Qt:
//   bounds           -> geometry within the client area, in 96-dpi pixels
//   FontKind         -> Window: follows the window's font; the others set their own
//   ColourKind       -> Parent, clWindow: the palette's own (fields are Base);
//                       clBtnFace: the face colour (Button) fills the control
//   hint             -> tooltip; empty: none
//   CursorKind       -> HandPoint: the pointing hand
//
// Fonts: rules::kFontFamily ("MS Sans Serif") where it is installed, else
// Liberation Sans, at the pixel heights of rules::FontOf.

#include "rules/form_definition.h"

#include <QFont>
#include <QStringList>

class QWidget;

namespace ui {

// "MS Sans Serif" when installed is among the families, else "Liberation Sans".
QString FontFamilyFrom(const QStringList& installed);

// The font of a kind, in the family chosen from the fonts installed here.
QFont FontOf(rules::FontKind kind);

void ApplyProperties(QWidget& control, const rules::ComponentDefinition& row);

} // namespace ui
