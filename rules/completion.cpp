#include "rules/completion.h"

#include "rules/arrow_step.h"

#include <algorithm>

namespace rules {

TypingOutcome TypeCharacter(const TypingState& before, std::u16string_view typed,
                            const std::vector<std::u16string>& items) {
    const int size = int(before.text.size());
    const int start = std::clamp(before.selectionStart, 0, size);
    const int length = std::clamp(before.selectionLength, 0, size - start);
    const bool selected = length > 0;
    std::u16string candidate = selected ? before.text.substr(0, std::size_t(start)) : before.text;
    candidate += typed;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (StartsWithIgnoringCase(items[i], candidate)) {
            const std::u16string rest = items[i].substr(candidate.size());
            return {candidate + rest, int(candidate.size()), int(rest.size()), int(i), true};
        }
    }

    const int at = selected ? start : std::clamp(before.cursor, 0, size);
    std::u16string text = before.text;
    text.replace(std::size_t(at), std::size_t(selected ? length : 0), typed);
    return {text, at + int(typed.size()), 0, -1, false};
}

} // namespace rules
