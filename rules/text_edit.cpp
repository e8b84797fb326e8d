#include "rules/text_edit.h"

#include <algorithm>

namespace rules {

TextEdit EditBetween(std::u16string_view before, std::u16string_view after) {
    const std::size_t shorter = std::min(before.size(), after.size());
    std::size_t head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return {int(head), int(before.size() - head - tail),
            std::u16string(after.substr(head, after.size() - head - tail))};
}

} // namespace rules
