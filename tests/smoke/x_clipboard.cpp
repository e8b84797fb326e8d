#include "x_clipboard.h"

#include <QElapsedTimer>
#include <QThread>

// After Qt's headers: Xlib defines names (Bool, Status) that they use.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

XClipboard::XClipboard(const QByteArray& display) : display_(XOpenDisplay(display.constData())) {
    if (display_ != nullptr)
        window_ = XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 1, 1, 0, 0, 0);
}

XClipboard::~XClipboard() {
    if (display_ == nullptr)
        return;
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void XClipboard::Clear() {
    XSetSelectionOwner(display_, XInternAtom(display_, "CLIPBOARD", False), window_, CurrentTime);
    XSync(display_, False);
}

std::optional<QString> XClipboard::Read(int timeoutMs) {
    const Atom clipboard = XInternAtom(display_, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom property = XInternAtom(display_, "BW_CLIPBOARD_TEXT", False);
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        const Window owner = XGetSelectionOwner(display_, clipboard);
        if (owner != None && owner != window_)
            break;
        if (clock.elapsed() > timeoutMs)
            return std::nullopt;
        QThread::msleep(10);
    }
    XConvertSelection(display_, clipboard, utf8, property, window_, CurrentTime);
    XFlush(display_);
    while (clock.elapsed() <= timeoutMs) {
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == SelectionRequest) {
                // A request for what this client held after Clear: refused.
                XEvent refusal{};
                refusal.xselection.type = SelectionNotify;
                refusal.xselection.requestor = event.xselectionrequest.requestor;
                refusal.xselection.selection = event.xselectionrequest.selection;
                refusal.xselection.target = event.xselectionrequest.target;
                refusal.xselection.property = None;
                refusal.xselection.time = event.xselectionrequest.time;
                XSendEvent(display_, refusal.xselection.requestor, False, NoEventMask, &refusal);
                continue;
            }
            if (event.type != SelectionNotify || event.xselection.requestor != window_)
                continue;
            if (event.xselection.property == None)
                return std::nullopt;
            Atom type = 0;
            int format = 0;
            unsigned long count = 0, remaining = 0;
            unsigned char* data = nullptr;
            std::optional<QString> text;
            if (XGetWindowProperty(display_, window_, property, 0, 1 << 16, True, AnyPropertyType, &type,
                                   &format, &count, &remaining, &data) == Success &&
                format == 8)
                text = QString::fromUtf8(reinterpret_cast<const char*>(data), int(count));
            if (data != nullptr)
                XFree(data);
            return text;
        }
        QThread::msleep(5);
    }
    return std::nullopt;
}
