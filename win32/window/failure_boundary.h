#pragma once
// The window's failure boundary of rules/handler_dispatch.h on Win32.
// What Win32 adds: the display, ShowFailure of win32/boxes/failure_display.h;
// the window runs each handler inside it from its window procedure.

#include <functional>

namespace win32 {

void RunHandler(const std::function<void()>& handler) noexcept;

} // namespace win32
