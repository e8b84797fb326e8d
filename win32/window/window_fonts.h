#pragma once
// The window's four fonts at the display's density, and the scale the
// window is built at (rules::DensityScale): the window font's height scaled
// by density / 96, the digit "0" measured in it, and the fonts of the
// controls' own scaled by that measure.
//   96 dpi -> every font as given, no scale (also where the face found for
//             the family has a "0" of another height)
//   120 dpi -> the window font 14 px; "0" measured, say 16 px: the labels'
//              font 17 px, the bold fonts 15 px, the controls' edges x 16/13

#include "rules/display_density.h"
#include "rules/form_definition.h"

#include <windows.h>

namespace win32 {

class WindowFonts {
public:
    explicit WindowFonts(int density);
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    HFONT Of(rules::FontKind kind) const { return fonts_[int(kind)]; }
    const rules::DensityScale& Scale() const { return scale_; }
    int Density() const { return density_; }
    // The height of "0" in the window font, as measured: the height of a row
    // of the open lists.
    int TextHeight() const { return textHeight_; }

private:
    int density_;
    int textHeight_ = rules::kDesignTextHeight;
    rules::DensityScale scale_{rules::kDesignTextHeight};
    HFONT fonts_[4] = {};
};

// The pixel density of the display the window is on; that of the system
// where the system cannot say per window.
int DensityOf(HWND window);

// The size of a text in a font, in pixels.
SIZE TextExtent(HFONT font, const wchar_t* text, int length);

} // namespace win32
