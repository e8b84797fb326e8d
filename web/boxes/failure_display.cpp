#include "web/boxes/failure_display.h"

#include "rules/failure_text.h"
#include "rules/form_definition.h"

#include <emscripten/val.h>

#include <string>

namespace web {

void ShowFailure(const std::exception& failure) noexcept {
    try {
        const std::string text = rules::FailureText(rules::FailureMessage(failure));
        emscripten::val::global("bwPage").call<void>("showFailure", std::string(rules::kApplicationTitle), text);
    } catch (...) {
        // Nothing is left to show a failure of the display itself.
    }
}

} // namespace web
