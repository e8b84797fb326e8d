#pragma once
// The colours of a control's row of the control table as the system paints
// them: its face (ColourKind) as a system colour, and its caption's colour
// (the colour of its font).
//   clWindow                  -> COLOR_WINDOW
//   clBtnFace, Parent         -> COLOR_BTNFACE (the window's own colour)
//   a font of a fixed colour  -> that colour; otherwise none, and the caption
//                                in the system's window text colour

#include "rules/form_definition.h"

#include <windows.h>

#include <optional>

namespace win32 {

int FaceColourOf(const rules::ComponentDefinition& row);
std::optional<COLORREF> FixedCaptionColourOf(const rules::ComponentDefinition& row);
COLORREF CaptionColourOf(const rules::ComponentDefinition& row);

} // namespace win32
