#pragma once
// The exception boundary of the window layer. Every handler runs through
// RunHandler, wherever it is dispatched (a control's event, a delay's expiry,
// the window's creation): a failure it raises ends the handler, is shown by
// ShowFailure and discarded, and the event counts as handled. Nothing thrown
// by a handler ever crosses Qt's event loop.

#include <functional>

namespace ui {

void RunHandler(const std::function<void()>& handler) noexcept;

} // namespace ui
