#include "win32/window/control_colours.h"

namespace win32 {

int FaceColourOf(const rules::ComponentDefinition& row) {
    return row.colour == rules::ColourKind::clWindow ? COLOR_WINDOW : COLOR_BTNFACE;
}

std::optional<COLORREF> FixedCaptionColourOf(const rules::ComponentDefinition& row) {
    const std::optional<rules::Rgb> colour = rules::FontOf(row.font).colour;
    if (!colour)
        return std::nullopt;
    return RGB(colour->red, colour->green, colour->blue);
}

COLORREF CaptionColourOf(const rules::ComponentDefinition& row) {
    return FixedCaptionColourOf(row).value_or(GetSysColor(COLOR_WINDOWTEXT));
}

} // namespace win32
