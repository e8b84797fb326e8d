#include "web/controls/TEdit.h"

#include "rules/utf16.h"
#include "web/controls/dom.h"

namespace web {

using emscripten::val;

TEdit::TEdit(const rules::ComponentDefinition& row, val parent) : field_(Make("input", row.name, parent)) {
    field_.set("type", std::string("text"));
    field_.set("className", std::string("edit"));
    field_.set("autocomplete", std::string("off"));
    field_.set("spellcheck", false);
    field_.set("value", std::string(row.text));
    PlaceAt(field_, row.bounds);
}

std::u16string TEdit::Text() const { return rules::Utf16(field_["value"].as<std::string>()); }

std::string TEdit::Utf8Text() const { return rules::Utf8(Text()); }

void TEdit::SetUtf8Text(const std::string& text) { SetText(rules::Utf16(text)); }

void TEdit::SetText(const std::u16string& text) {
    if (text == Text())
        return;
    field_.set("value", rules::Utf8(text));
}

} // namespace web
