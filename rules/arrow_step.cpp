#include "rules/arrow_step.h"

namespace rules {

namespace {

char16_t Folded(char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c - u'A' + u'a') : c; }

int EntryEqualTo(std::u16string_view text, const std::vector<std::u16string>& items) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (EqualIgnoringCase(items[i], text))
            return int(i);
    return -1;
}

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

int ArrowStep(int itemIndex, std::u16string_view text, const std::vector<std::u16string>& items,
              ArrowKey key) {
    const int count = int(items.size());
    if (key == ArrowKey::PageUp || key == ArrowKey::PageDown) {
        const int end = key == ArrowKey::PageDown ? count - 1 : 0;
        return count == 0 || itemIndex == end ? -1 : end;
    }
    const int step = key == ArrowKey::Down ? 1 : -1;
    if (itemIndex >= 0 && itemIndex < count) {
        const int next = itemIndex + step;
        return next >= 0 && next < count ? next : -1;
    }
    if (count == 0)
        return -1;
    const int equal = EntryEqualTo(text, items);
    if (equal < 0)
        return key == ArrowKey::Down ? 0 : count - 1;
    const int next = equal + step;
    return next >= 0 && next < count ? next : equal;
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
