#include "rules/arrow_step.h"

namespace rules {

namespace {

char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

} // namespace

bool EqualIgnoringCase(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() && StartsWithIgnoringCase(a, b);
}

bool StartsWithIgnoringCase(std::u16string_view text, std::u16string_view prefix) {
    if (prefix.size() > text.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (Folded(text[i]) != Folded(prefix[i]))
            return false;
    return true;
}

int ArrowStep(int itemIndex, int listRow, const std::vector<std::u16string>& items, ArrowKey key) {
    const int count = int(items.size());
    if (count == 0)
        return -1;
    if (itemIndex < 0 || itemIndex >= count)
        return listRow >= 0 && listRow < count ? listRow : 0;
    if (key == ArrowKey::PageUp || key == ArrowKey::PageDown) {
        const int end = key == ArrowKey::PageDown ? count - 1 : 0;
        return itemIndex == end ? -1 : end;
    }
    const int next = itemIndex + (key == ArrowKey::Down ? 1 : -1);
    return next >= 0 && next < count ? next : -1;
}

int ListRowAfterEdit(std::u16string_view text, const std::vector<std::u16string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (StartsWithIgnoringCase(items[i], text))
            return int(i);
    return 0;
}

int OpenListRow(int itemIndex, std::u16string_view text, const std::vector<std::u16string>& items) {
    if (itemIndex >= 0 && itemIndex < int(items.size()))
        return itemIndex;
    if (text.empty())
        return -1;
    for (std::size_t i = 0; i < items.size(); ++i)
        if (StartsWithIgnoringCase(items[i], text))
            return int(i);
    return -1;
}

std::optional<ArrowKey> StepInClosedBox(const KeyPress& press) {
    const Modifiers& m = press.modifiers;
    if (m.control || m.alt || m.meta)
        return std::nullopt;
    switch (press.key) {
    case Key::Up: return ArrowKey::Up;
    case Key::PageUp: return ArrowKey::PageUp;
    case Key::Down: return ArrowKey::Down;
    case Key::PageDown: return ArrowKey::PageDown;
    default: return std::nullopt;
    }
}

} // namespace rules
