#pragma once
// An editable drop-down box of the page's own, after the ARIA 1.2 combobox
// pattern: a text field (input, role combobox), a button that opens the list
// and the list itself (role listbox, one option per entry), with the rules
// of rules::ComboBoxRules laid over the field's events.
//
// The rule it adds to a text field: the Change event and ItemIndex follow the
// user's gestures only, never the program's texts.
//   a click on an entry of the open list
//                     -> Text = the entry, ItemIndex = its position, then
//                        Change; the list closes
//   Up / Down / PageUp / PageDown or the wheel, the list closed
//                     -> the entry rules::ArrowStep gives, chosen as above
//                        (Alt+Down, Alt+Up and F4 open and close the list)
//   opening the list  -> the whole text selected; the entry of
//                        rules::ComboBoxRules::Highlighted highlighted
//   a key in the open list (rules::InOpenList): a step chooses at once and
//                        the list stays open; Escape, Enter and F4 close it
//                        and choose nothing more; Tab closes it and moves on;
//                        any other key edits the text
//   a typed character (beforeinput "insertText" of one character)
//                     -> rules::TypeCharacter: completed -> Change only when
//                        ItemIndex changed; typed as usual -> ItemIndex -1, Change
//   Backspace         -> the box deletes; ItemIndex -1, Change (also when
//                        nothing was deleted)
//   any other edit by the user (Delete, cut, paste, undo, a drop, a
//   composed character) -> ItemIndex -1, Change
//   the focus leaves the field, or a press in it -> the list closes
//   SetText(another text) -> Text shown, ItemIndex kept, no Change
//   SetText(the text shown) -> nothing at all
// The handlers reach it as a rules::TextControl: SetUtf8Text is SetText of
// the UTF-8 text, Utf8Text the field's text in UTF-8.
// Enter in the field presses nothing. Change is raised plainly; the window
// binds its handler inside the failure boundary.

#include "rules/combo_box_rules.h"
#include "rules/form_definition.h"
#include "rules/keys.h"
#include "rules/text_control.h"

#include <emscripten/val.h>

#include <functional>
#include <string>

namespace web {

class TComboBox final : public rules::TextControl {
public:
    // Made in `parent` from its row of the control table: the field has the
    // row's name as id, the button and the list that name with "-button"
    // and "-list".
    TComboBox(const rules::ComponentDefinition& row, emscripten::val parent);

    const std::string& Name() const { return name_; }
    std::u16string Text() const;
    void SetText(const std::u16string& text);
    int ItemIndex() const override { return rules_.ItemIndex(); }
    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;

    bool ListOpen() const { return open_; }

    // The field's events, as the page hands them on; true when the box has
    // taken the event (the browser's own action is then to be prevented).
    bool KeyDown(const rules::KeyPress& press, bool backspace);
    bool BeforeInput(const std::string& inputType, const std::u16string& data);
    void Input();
    bool Wheel(bool up);
    void ButtonPressed();
    void OptionClicked(int index);
    void OptionHovered(int index);
    void FocusLeft();

    std::function<void()> Change;

private:
    enum class Write { Edit, Replace };

    void Open();
    void Close();
    void Highlight(int row);
    void Select(int start, int length);
    void Apply(const rules::Reaction& reaction, Write write);

    std::string name_;
    emscripten::val field_ = emscripten::val::undefined();
    emscripten::val list_ = emscripten::val::undefined();
    rules::ComboBoxRules rules_;
    bool open_ = false;
    int highlighted_ = -1;
};

} // namespace web
