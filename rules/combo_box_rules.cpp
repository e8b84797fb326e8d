#include "rules/combo_box_rules.h"

#include <utility>

namespace rules {

ComboBoxRules::ComboBoxRules(std::vector<std::u16string> items) : items_(std::move(items)) {}

void ComboBoxRules::SetItems(std::vector<std::u16string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
}

Reaction ComboBoxRules::Choose(int index) {
    if (index < 0 || index >= int(items_.size()))
        return {};
    itemIndex_ = index;
    const std::u16string& entry = items_[std::size_t(index)];
    return {FieldState{entry, 0, int(entry.size())}, true};
}

Reaction ComboBoxRules::Type(const TypingState& before, std::u16string_view typed) {
    const TypingOutcome outcome = TypeCharacter(before, typed, items_);
    const int previous = std::exchange(itemIndex_, outcome.itemIndex);
    return {FieldState{outcome.text, outcome.selectionStart, outcome.selectionLength},
            !outcome.completed || itemIndex_ != previous};
}

Reaction ComboBoxRules::Backspace() {
    itemIndex_ = -1;
    return {std::nullopt, true};
}

Reaction ComboBoxRules::Edited() {
    itemIndex_ = -1;
    return {std::nullopt, true};
}

Reaction ComboBoxRules::Step(std::u16string_view text, ArrowKey key) {
    return Choose(ArrowStep(itemIndex_, text, items_, key));
}

Reaction ComboBoxRules::StepFrom(int highlighted, std::u16string_view text, ArrowKey key) {
    return Choose(ArrowStep(highlighted >= 0 ? highlighted : itemIndex_, text, items_, key));
}

int ComboBoxRules::Highlighted(std::u16string_view text) const {
    if (itemIndex_ >= 0)
        return itemIndex_;
    for (std::size_t i = 0; i < items_.size(); ++i)
        if (EqualIgnoringCase(items_[i], text))
            return int(i);
    return -1;
}

} // namespace rules
