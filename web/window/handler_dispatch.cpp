#include "web/window/handler_dispatch.h"

#include "rules/handler_dispatch.h"
#include "web/boxes/failure_display.h"

namespace web {

void RunHandler(const std::function<void()>& handler) noexcept { rules::RunHandler(handler, &ShowFailure); }

} // namespace web
