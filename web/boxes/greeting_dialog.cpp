#include "web/boxes/greeting_dialog.h"

#include "rules/form_definition.h"
#include "rules/greeting_layout.h"

#include <emscripten/val.h>

#include <string>
#include <utility>

namespace web {

namespace {

std::function<void()>& Waiting() {
    static std::function<void()> next;
    return next;
}

} // namespace

void ShowGreeting() {
    Waiting() = nullptr;
    emscripten::val::global("bwPage").call<void>("showGreeting", std::string(rules::kApplicationTitle),
                                                 std::string(rules::kGreetingText),
                                                 std::string(rules::kGreetingButton));
}

void AfterGreeting(std::function<void()> next) { Waiting() = std::move(next); }

void GreetingClosed() {
    std::function<void()> next = std::move(Waiting());
    Waiting() = nullptr;
    if (next)
        next();
}

} // namespace web
