#include "ui/window/failure_boundary.h"

#include "rules/handler_dispatch.h"
#include "ui/boxes/failure_display.h"

namespace ui {

void RunHandler(const std::function<void()>& handler) noexcept { rules::RunHandler(handler, &ShowFailure); }

} // namespace ui
