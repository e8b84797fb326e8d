#pragma once
// A one-line edit box of the page: an <input> in its place, named by its
// label; the user may type into it. Its text is read and written whole.
//   SetText(another text) -> shown; the user's edits raise nothing
//   SetText(the text shown) -> nothing at all
// Enter in it presses nothing; focused by the keyboard it selects its whole
// text, as the browser's own fields do. The handlers reach it as a
// rules::TextControl: SetUtf8Text is SetText of the UTF-8 text, Utf8Text the
// text in UTF-8, ItemIndex always -1.

#include "rules/form_definition.h"
#include "rules/text_control.h"

#include <emscripten/val.h>

#include <string>

namespace web {

class TEdit final : public rules::TextControl {
public:
    TEdit(const rules::ComponentDefinition& row, emscripten::val parent);

    std::u16string Text() const;
    void SetText(const std::u16string& text);

    // The handlers' text (rules::TextControl).
    std::string Utf8Text() const override;
    void SetUtf8Text(const std::string& text) override;

private:
    emscripten::val field_;
};

} // namespace web
