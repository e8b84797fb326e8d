#include "win32/window/failure_boundary.h"

#include "rules/handler_dispatch.h"
#include "win32/boxes/failure_display.h"

namespace win32 {

void RunHandler(const std::function<void()>& handler) noexcept { rules::RunHandler(handler, &ShowFailure); }

} // namespace win32
