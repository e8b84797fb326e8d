#pragma once
// The window's exception boundary on Qt (rules::RunHandler): every handler
// runs inside it with ShowFailure as its display, and nothing a handler
// throws ever crosses Qt's event loop.
//
// BindHandler is how the window binds a handler to a control's event: the
// control raises the event plainly, and the handler runs inside the boundary.
//   event raised, handler returns -> nothing more
//   event raised, handler throws  -> the failure shown, the event handled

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
