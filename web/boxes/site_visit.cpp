#include "web/boxes/site_visit.h"

#include <emscripten/val.h>

#include <string>

namespace web {

void OpenSiteAddress(const char* address) noexcept {
    try {
        emscripten::val::global("bwPage").call<void>("openSite", std::string(address));
    } catch (...) {
    }
}

} // namespace web
