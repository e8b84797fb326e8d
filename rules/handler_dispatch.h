#pragma once
// The exception boundary of the window. Every handler runs through
// RunHandler, wherever it is dispatched (a control's event, a delay's expiry,
// the window's creation): a failure it raises ends the handler, is shown by
// the front end's failure display and discarded, and the event counts as
// handled. Nothing a handler throws ever crosses a toolkit's event loop.
//   handler returns          -> nothing more
//   handler throws a failure -> show(failure), once
//   handler throws anything else -> show(std::runtime_error("Unknown failure"))

#include <exception>
#include <functional>

namespace rules {

using FailureDisplay = void (*)(const std::exception& failure) noexcept;

void RunHandler(const std::function<void()>& handler, FailureDisplay show) noexcept;

} // namespace rules
