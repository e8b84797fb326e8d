#pragma once
// The window's exception boundary on Win32 (rules::RunHandler): every
// handler runs inside it, wherever its event is dispatched (a control's
// notification, a timer, the window's creation), with ShowFailure as its
// display. Nothing a handler throws ever crosses a window procedure.
//   handler returns -> nothing more
//   handler throws  -> the failure shown in its box, the message handled

#include <functional>

namespace win32 {

void RunHandler(const std::function<void()>& handler) noexcept;

} // namespace win32
