#include "win32/window/window_fonts.h"

#include "win32/controls/window_text.h"

namespace win32 {

namespace {

HFONT MakeFont(const rules::FontDefinition& font, int pixelHeight) {
    // The family in the Cyrillic set the window's texts need: the default
    // set of a Western system holds no Cyrillic letter, and its raster sans
    // serif would draw every caption as boxes. Where the face has no
    // Cyrillic set, the system's font mapper takes the nearest that has.
    return CreateFontW(-pixelHeight, 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       WideFromUtf8(font.family).c_str());
}

} // namespace

SIZE TextExtent(HFONT font, const wchar_t* text, int length) {
    SIZE size{};
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    GetTextExtentPoint32W(dc, text, length, &size);
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    return size;
}

WindowFonts::WindowFonts(int density) : density_(density) {
    using rules::FontKind;
    const rules::FontDefinition window = rules::FontOf(FontKind::Window);
    fonts_[int(FontKind::Window)] = MakeFont(window, rules::WindowFontHeight(window.pixelHeight, density));
    textHeight_ = int(TextExtent(fonts_[int(FontKind::Window)], L"0", 1).cy);
    // At the density the window is given for, nothing is scaled, whatever
    // face the font mapper found for the family.
    if (density != rules::kDesignDensity)
        scale_ = rules::DensityScale(textHeight_, density);
    for (const FontKind kind : {FontKind::Label, FontKind::BoldWindow, FontKind::SiteButton}) {
        const rules::FontDefinition own = rules::FontOf(kind);
        fonts_[int(kind)] = MakeFont(own, scale_.OwnFontHeight(own.pixelHeight));
    }
}

WindowFonts::~WindowFonts() {
    for (HFONT font : fonts_)
        if (font)
            DeleteObject(font);
}

int DensityOf(HWND window) {
    using DpiForWindow = UINT(WINAPI*)(HWND);
    static const auto forWindow = reinterpret_cast<DpiForWindow>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForWindow")));
    if (forWindow && window)
        if (const UINT dpi = forWindow(window))
            return int(dpi);
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(nullptr, dc);
    return dpi > 0 ? dpi : rules::kDesignDensity;
}

} // namespace win32
