#include "rules/combo_box_rules.h"

#include <utility>

namespace rules {

ComboBoxRules::ComboBoxRules(std::vector<std::u16string> items) : items_(std::move(items)) {}

void ComboBoxRules::SetItems(std::vector<std::u16string> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    listRow_ = 0;
}

Reaction ComboBoxRules::Choose(int index) {
    if (index < 0 || index >= int(items_.size()))
        return {};
    itemIndex_ = index;
    listRow_ = index;
    const std::u16string& entry = items_[std::size_t(index)];
    return {FieldState{entry, 0, int(entry.size())}, true};
}

Reaction ComboBoxRules::Type(const TypingState& before, std::u16string_view typed) {
    const TypingOutcome outcome = TypeCharacter(before, typed, items_);
    const int previous = std::exchange(itemIndex_, outcome.itemIndex);
    listRow_ = outcome.completed ? outcome.itemIndex : ListRowAfterEdit(outcome.text, items_);
    return {FieldState{outcome.text, outcome.selectionStart, outcome.selectionLength},
            !outcome.completed || itemIndex_ != previous};
}

Reaction ComboBoxRules::Backspace(std::u16string_view text) { return Edited(text); }

Reaction ComboBoxRules::Edited(std::u16string_view text) {
    itemIndex_ = -1;
    listRow_ = ListRowAfterEdit(text, items_);
    return {std::nullopt, true};
}

Reaction ComboBoxRules::Step(ArrowKey key) { return Choose(ArrowStep(itemIndex_, listRow_, items_, key)); }

Reaction ComboBoxRules::StepFrom(int highlighted, ArrowKey key) {
    return Choose(ArrowStep(highlighted >= 0 ? highlighted : itemIndex_, listRow_, items_, key));
}

int ComboBoxRules::Highlighted(std::u16string_view text) const { return OpenListRow(itemIndex_, text, items_); }

} // namespace rules
