#include "win32/boxes/drawn_text_on.h"

#include "rules/drawn_text.h"

#include <algorithm>
#include <set>

namespace win32 {

std::u16string DrawnTextOn(const std::u16string& text, HWND owner) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return text;
    const rules::Size screen{int(monitor.rcMonitor.right - monitor.rcMonitor.left),
                             int(monitor.rcMonitor.bottom - monitor.rcMonitor.top)};
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0))
        return text;
    HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRICW measures{};
    GetTextMetricsW(dc, &measures);
    const int line = int(measures.tmHeight);
    std::u16string drawn = text;
    // Nothing to measure when even one pixel a character fits.
    if (text.size() > rules::DrawnLength(screen, line, 1)) {
        SIZE ellipsis{};
        GetTextExtentPoint32W(dc, L"\u2026", 1, &ellipsis);
        int narrowest = int(ellipsis.cx);
        std::set<char16_t> seen;
        for (const char16_t c : text) {
            if ((c >= 0xD800 && c <= 0xDFFF) || !seen.insert(c).second)
                continue;
            SIZE size{};
            const wchar_t one = wchar_t(c);
            GetTextExtentPoint32W(dc, &one, 1, &size);
            narrowest = std::min(narrowest, int(size.cx));
        }
        drawn = rules::DrawnText(text, rules::DrawnLength(screen, line, narrowest));
    }
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    return drawn;
}

} // namespace win32
