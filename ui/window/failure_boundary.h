#pragma once
// The window's failure boundary of rules/handler_dispatch.h on Qt.
// What Qt adds: the display, ShowFailure of ui/boxes/failure_display.h, and
// BindHandler, how the window binds a handler to a control's signal: the
// control emits it plainly, and the handler runs inside the boundary.

#include <QObject>

#include <functional>
#include <utility>

namespace ui {

void RunHandler(const std::function<void()>& handler) noexcept;

template <class Sender, class Signal, class Handler>
QMetaObject::Connection BindHandler(Sender* sender, Signal event, QObject* context, Handler handler) {
    return QObject::connect(sender, event, context,
                            [handler = std::move(handler)] { RunHandler(handler); });
}

} // namespace ui
