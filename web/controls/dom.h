#pragma once
// The page's elements as the module makes and reads them, through
// emscripten's handles on JavaScript values.
//   ById("Edit1")                    -> the element of that id
//   Make("input", "Edit1", form)     -> a new <input id="Edit1">, the last child of form
//   PlaceAt(element, {184, 24, 81, 21}) -> left 184px, top 24px, width 81px, height 21px

#include "rules/geometry.h"

#include <emscripten/val.h>

#include <string>

namespace web {

emscripten::val Document();
emscripten::val ById(const std::string& id);
emscripten::val Make(const char* tag, const std::string& id, emscripten::val parent);
void SetStyle(emscripten::val element, const char* property, const std::string& value);
void PlaceAt(emscripten::val element, const rules::Rect& bounds);
std::string Px(int pixels);

} // namespace web
