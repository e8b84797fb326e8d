#include "rules/drawn_text.h"

#include <algorithm>

namespace rules {

std::size_t DrawnLength(Size screen, int lineHeight, int narrowestAdvance) {
    if (screen.width <= 0 || screen.height <= 0)
        return 0;
    const auto perLine = std::size_t(screen.width / std::max(1, narrowestAdvance));
    const auto lines = std::size_t(screen.height / std::max(1, lineHeight));
    return perLine * lines;
}

std::u16string DrawnText(const std::u16string& text, std::size_t drawnLength) {
    if (drawnLength == 0 || text.size() <= drawnLength)
        return text;
    std::size_t kept = drawnLength - 1;
    const auto high = [](char16_t c) { return c >= 0xD800 && c <= 0xDBFF; };
    const auto low = [](char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; };
    if (kept > 0 && high(text[kept - 1]) && low(text[kept]))
        --kept;
    return text.substr(0, kept) + u'\u2026';
}

} // namespace rules
