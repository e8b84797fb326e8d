#pragma once
// The exception boundary of the window, the same on every front end. Every
// handler runs through RunHandler, wherever it is dispatched (a control's
// event, a delay's expiry, the window's creation): a failure it raises ends
// the handler at the failing step, what the earlier steps did stays, the
// failure is shown by the front end's failure display (ShowFailure, in its
// modal box) and discarded, and the event counts as handled. Nothing a
// handler throws ever crosses a toolkit's event loop or window procedure.
//   handler returns          -> nothing more
//   handler throws a failure -> show(failure), once
//   handler throws anything else -> show(std::runtime_error("Unknown failure"))
// Each front end's failure_boundary.h binds its own display to it.

#include <exception>
#include <functional>

namespace rules {

using FailureDisplay = void (*)(const std::exception& failure) noexcept;

void RunHandler(const std::function<void()>& handler, FailureDisplay show) noexcept;

} // namespace rules
