#pragma once
// The window's exception boundary in the page (rules::RunHandler): every
// handler runs inside it, wherever its event is dispatched (a control's
// event, a timer, the window's creation), with ShowFailure as its display.
// Nothing a handler throws ever reaches the page's script.
//   handler returns -> nothing more
//   handler throws  -> the failure shown in its box, the event handled

#include <functional>

namespace web {

void RunHandler(const std::function<void()>& handler) noexcept;

} // namespace web
