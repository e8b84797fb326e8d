#include "web/controls/TComboBox.h"

#include "rules/open_list_keys.h"
#include "rules/text_edit.h"
#include "rules/utf16.h"
#include "web/controls/dom.h"

#include <algorithm>

namespace web {

using emscripten::val;

namespace {

// Every list of the window shows whole, one row of the window font each.
constexpr int kItemHeight = 13;

bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

std::u16string FieldText(const val& field) { return rules::Utf16(field["value"].as<std::string>()); }

} // namespace

TComboBox::TComboBox(const rules::ComponentDefinition& row, val parent) : name_(row.name) {
    val box = Make("div", name_ + "-box", parent);
    box.set("className", std::string("combo"));
    PlaceAt(box, row.bounds);

    field_ = Make("input", name_, box);
    field_.set("type", std::string("text"));
    field_.set("className", std::string("combo-field"));
    field_.set("autocomplete", std::string("off"));
    field_.set("spellcheck", false);
    field_.call<void>("setAttribute", std::string("role"), std::string("combobox"));
    field_.call<void>("setAttribute", std::string("aria-autocomplete"), std::string("inline"));
    field_.call<void>("setAttribute", std::string("aria-expanded"), std::string("false"));
    field_.call<void>("setAttribute", std::string("aria-controls"), name_ + "-list");
    field_.call<void>("setAttribute", std::string("data-item-index"), std::string("-1"));
    field_.set("value", std::string(row.text));

    val button = Make("button", name_ + "-button", box);
    button.set("className", std::string("combo-button"));
    button.set("type", std::string("button"));
    button.set("tabIndex", -1);
    button.call<void>("setAttribute", std::string("aria-label"), std::string("Открыть список"));
    button.call<void>("setAttribute", std::string("aria-controls"), name_ + "-list");

    list_ = Make("ul", name_ + "-list", box);
    list_.set("className", std::string("combo-list"));
    list_.call<void>("setAttribute", std::string("role"), std::string("listbox"));
    list_.set("hidden", true);
    std::vector<std::u16string> items;
    for (std::size_t i = 0; i < row.items.size(); ++i) {
        val option = Make("li", name_ + "-option-" + std::to_string(i), list_);
        option.call<void>("setAttribute", std::string("role"), std::string("option"));
        option.call<void>("setAttribute", std::string("aria-selected"), std::string("false"));
        option.call<void>("setAttribute", std::string("data-index"), std::to_string(i));
        option.set("textContent", row.items[i]);
        SetStyle(option, "height", Px(kItemHeight));
        items.push_back(rules::Utf16(row.items[i]));
    }
    rules_.SetItems(std::move(items));
}

std::u16string TComboBox::Text() const { return FieldText(field_); }

std::string TComboBox::Utf8Text() const { return rules::Utf8(Text()); }

void TComboBox::SetUtf8Text(const std::string& text) { SetText(rules::Utf16(text)); }

void TComboBox::SetText(const std::u16string& text) {
    if (text == Text())
        return;
    // A value set by the program raises no input event: no gesture of the user.
    field_.set("value", rules::Utf8(text));
}

void TComboBox::Select(int start, int length) {
    field_.call<void>("setSelectionRange", start, start + length, std::string("forward"));
}

bool TComboBox::KeyDown(const rules::KeyPress& press, bool backspace) {
    const rules::Modifiers& held = press.modifiers;
    if (open_) {
        const rules::OpenListKey what = rules::InOpenList(press);
        switch (what.action) {
        case rules::OpenListAction::Step: {
            const rules::Reaction reaction = rules_.StepFrom(highlighted_, what.step);
            Apply(reaction, Write::Replace);
            return true;
        }
        case rules::OpenListAction::Close: Close(); return true;
        case rules::OpenListAction::CloseAndFocusNext:
        case rules::OpenListAction::CloseAndFocusPrevious:
            // The page moves the focus on as for any Tab.
            Close();
            return false;
        case rules::OpenListAction::Text: break;
        }
    }
    using rules::Key;
    if (!open_ && ((press.key == Key::F4 && !held.shift && !held.control && !held.alt && !held.meta) ||
                   (held.alt && !held.control && !held.meta && (press.key == Key::Down || press.key == Key::Up)))) {
        Open();
        return true;
    }
    if (!open_ && (press.key == Key::Up || press.key == Key::Down || press.key == Key::PageUp ||
                   press.key == Key::PageDown)) {
        if (const auto step = rules::StepInClosedBox(press)) {
            Apply(rules_.Step(*step), Write::Replace);
            return true;
        }
        return false;
    }
    if (press.key == Key::Return || press.key == Key::Enter)
        return true; // Enter presses no button and types nothing
    if (backspace && !held.control && !held.alt && !held.meta) {
        // The field's own Backspace, carried out here so that the change
        // event comes also when there is nothing to delete.
        std::u16string text = Text();
        int start = field_["selectionStart"].as<int>();
        int end = field_["selectionEnd"].as<int>();
        if (start == end && start > 0) {
            start -= 1;
            if (start > 0 && IsLowSurrogate(text[std::size_t(start)]) &&
                IsHighSurrogate(text[std::size_t(start - 1)]))
                start -= 1;
        }
        if (end > start) {
            field_.call<void>("setRangeText", std::string(), start, end, std::string("start"));
            Select(start, 0);
        }
        Apply(rules_.Backspace(Text()), Write::Edit);
        return true;
    }
    return false;
}

bool TComboBox::BeforeInput(const std::string& inputType, const std::u16string& data) {
    if (inputType != "insertText")
        return false; // the browser edits; Input() follows
    const bool one = data.size() == 1 && !IsHighSurrogate(data[0]) && !IsLowSurrogate(data[0]);
    const bool pair = data.size() == 2 && IsHighSurrogate(data[0]) && IsLowSurrogate(data[1]);
    if (!one && !pair)
        return false;
    const int start = field_["selectionStart"].as<int>();
    const int end = field_["selectionEnd"].as<int>();
    const rules::TypingState before{Text(), start, end - start, start};
    Apply(rules_.Type(before, data), Write::Edit);
    return true;
}

void TComboBox::Input() { Apply(rules_.Edited(Text()), Write::Edit); }

bool TComboBox::Wheel(bool up) {
    if (open_)
        return false;
    Apply(rules_.Step(up ? rules::ArrowKey::Up : rules::ArrowKey::Down), Write::Replace);
    return true;
}

void TComboBox::ButtonPressed() {
    if (open_) {
        Close();
        return;
    }
    field_.call<void>("focus");
    Open();
}

void TComboBox::OptionClicked(int index) {
    if (index < 0 || index >= int(rules_.Items().size()))
        return;
    Close();
    Apply(rules_.Choose(index), Write::Replace);
}

void TComboBox::OptionHovered(int index) {
    if (open_)
        Highlight(index);
}

void TComboBox::FocusLeft() {
    if (open_)
        Close();
}

void TComboBox::Open() {
    open_ = true;
    list_.set("hidden", false);
    field_.call<void>("setAttribute", std::string("aria-expanded"), std::string("true"));
    Highlight(rules_.Highlighted(Text()));
    Select(0, int(Text().size()));
}

void TComboBox::Close() {
    open_ = false;
    Highlight(-1);
    list_.set("hidden", true);
    field_.call<void>("setAttribute", std::string("aria-expanded"), std::string("false"));
}

void TComboBox::Highlight(int row) {
    if (highlighted_ == row)
        return;
    if (highlighted_ >= 0)
        ById(name_ + "-option-" + std::to_string(highlighted_))
            .call<void>("setAttribute", std::string("aria-selected"), std::string("false"));
    highlighted_ = row;
    if (row >= 0) {
        const std::string id = name_ + "-option-" + std::to_string(row);
        ById(id).call<void>("setAttribute", std::string("aria-selected"), std::string("true"));
        field_.call<void>("setAttribute", std::string("aria-activedescendant"), id);
    } else {
        field_.call<void>("removeAttribute", std::string("aria-activedescendant"));
    }
}

void TComboBox::Apply(const rules::Reaction& reaction, Write write) {
    if (reaction.field) {
        const rules::FieldState& field = *reaction.field;
        if (write == Write::Replace) {
            SetText(field.text);
        } else {
            const rules::TextEdit edit = rules::EditBetween(Text(), field.text);
            if (edit.removed > 0 || !edit.inserted.empty())
                field_.call<void>("setRangeText", rules::Utf8(edit.inserted), edit.at, edit.at + edit.removed,
                                  std::string("end"));
        }
        Select(field.selectionStart, field.selectionLength);
    }
    field_.call<void>("setAttribute", std::string("data-item-index"), std::to_string(ItemIndex()));
    if (open_)
        Highlight(rules_.Highlighted(Text()));
    if (reaction.change && Change)
        Change();
}

} // namespace web
