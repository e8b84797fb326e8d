#include "ui/boxes/greeting_frame.h"

#include <QByteArray>
#include <QGuiApplication>
#include <QWidget>

#if BW_X11_FRAME
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace ui {

#if BW_X11_FRAME

namespace {

// The Motif window manager hints: flags, functions, decorations, input mode, status.
constexpr std::uint32_t kMotifFunctions = 1u << 0;
constexpr std::uint32_t kMotifDecorations = 1u << 1;
constexpr std::uint32_t kFunctionMove = 1u << 2;
constexpr std::uint32_t kFunctionClose = 1u << 5;
constexpr std::uint32_t kDecorationBorder = 1u << 1;
constexpr std::uint32_t kDecorationTitle = 1u << 3;
constexpr std::uint32_t kDecorationMenu = 1u << 4;

template <class Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* x, const char* name) {
    const Owned<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, std::uint16_t(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QByteArray Property(xcb_connection_t* x, xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
    const Owned<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(x, xcb_get_property(x, 0, window, property, type, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                      xcb_get_property_value_length(reply.get()));
}

// The name the running window manager gives itself (EWMH): the _NET_WM_NAME
// of the window that the root's _NET_SUPPORTING_WM_CHECK names.
QByteArray WindowManagerName(xcb_connection_t* x, xcb_window_t window) {
    const Owned<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(x, xcb_query_tree(x, window), nullptr),
                                             &std::free);
    if (!tree)
        return {};
    const QByteArray check =
        Property(x, tree->root, Atom(x, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW);
    if (check.size() != sizeof(xcb_window_t))
        return {};
    xcb_window_t manager = 0;
    std::memcpy(&manager, check.constData(), sizeof manager);
    return Property(x, manager, Atom(x, "_NET_WM_NAME"), Atom(x, "UTF8_STRING"));
}

} // namespace

void AskForCloseBoxOnly(QWidget& window) {
    // Only on the xcb platform is the window an X11 window (the offscreen
    // platform also answers for X11, for its own OpenGL).
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* x = x11 != nullptr ? x11->connection() : nullptr;
    if (x == nullptr)
        return;
    const auto id = xcb_window_t(window.winId());

    const xcb_atom_t motif = Atom(x, "_MOTIF_WM_HINTS");
    const std::array<std::uint32_t, 5> hints = {kMotifFunctions | kMotifDecorations,
                                                kFunctionMove | kFunctionClose,
                                                kDecorationBorder | kDecorationTitle | kDecorationMenu, 0,
                                                0};
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, motif, motif, 32, hints.size(), hints.data());

    if (WindowManagerName(x, id) == "Openbox") {
        const std::array<xcb_atom_t, 3> types = {Atom(x, "_NET_WM_WINDOW_TYPE_TOOLBAR"),
                                                 Atom(x, "_NET_WM_WINDOW_TYPE_DIALOG"),
                                                 Atom(x, "_NET_WM_WINDOW_TYPE_NORMAL")};
        xcb_change_property(x, XCB_PROP_MODE_REPLACE, id, Atom(x, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                            32, types.size(), types.data());
    }
    xcb_flush(x);
}

#else

void AskForCloseBoxOnly(QWidget& /*window*/) {}

#endif

} // namespace ui
