#include "web/controls/dom.h"

namespace web {

using emscripten::val;

val Document() { return val::global("document"); }

val ById(const std::string& id) { return Document().call<val>("getElementById", id); }

val Make(const char* tag, const std::string& id, val parent) {
    val element = Document().call<val>("createElement", std::string(tag));
    if (!id.empty())
        element.set("id", id);
    parent.call<void>("appendChild", element);
    return element;
}

void SetStyle(val element, const char* property, const std::string& value) {
    element["style"].call<void>("setProperty", std::string(property), value);
}

std::string Px(int pixels) { return std::to_string(pixels) + "px"; }

void PlaceAt(val element, const rules::Rect& bounds) {
    SetStyle(element, "left", Px(bounds.left));
    SetStyle(element, "top", Px(bounds.top));
    SetStyle(element, "width", Px(bounds.width));
    SetStyle(element, "height", Px(bounds.height));
}

} // namespace web
