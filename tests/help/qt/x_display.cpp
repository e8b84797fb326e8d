#include "x_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

QByteArray Property(Display* display, Window window, Atom property, Atom type) {
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    QByteArray value;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, type, &actualType, &format,
                           &count, &remaining, &data) == Success &&
        data != nullptr) {
        // 32-bit items come as longs.
        const long size = format == 32 ? long(sizeof(long)) : format / 8;
        value = QByteArray(reinterpret_cast<const char*>(data), int(count * size));
    }
    if (data != nullptr)
        XFree(data);
    return value;
}

// A window can go away between listing it and asking about it (an open list
// or a hint closing): the request then fails and is only skipped, instead of
// Xlib's default handler ending the process.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

} // namespace

XDisplay::XDisplay(const QByteArray& name) : display_(XOpenDisplay(name.constData())) {
    XSetErrorHandler(IgnoreError);
}

XDisplay::~XDisplay() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
}

QVector<XWindowInfo> XDisplay::MappedWindows(const QString& title) {
    QVector<XWindowInfo> found;
    const Window root = DefaultRootWindow(display_);
    const Atom netName = XInternAtom(display_, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
    const Atom deleteWindow = XInternAtom(display_, "WM_DELETE_WINDOW", False);
    // A frame holds its window at most a few levels down.
    const auto visit = [&](auto& self, Window parentWindow, int depth) -> void {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (XQueryTree(display_, parentWindow, &rootReturn, &parent, &children, &count) == 0)
            return;
        for (unsigned int i = 0; i < count; ++i) {
            XWindowAttributes attributes;
            if (XGetWindowAttributes(display_, children[i], &attributes) == 0 ||
                attributes.map_state != IsViewable)
                continue;
            QString name = QString::fromUtf8(Property(display_, children[i], netName, utf8));
            if (name.isEmpty())
                name = QString::fromLatin1(Property(display_, children[i], XA_WM_NAME, XA_STRING));
            if (name != title) {
                if (depth < 3)
                    self(self, children[i], depth + 1);
                continue;
            }
            XWindowInfo info;
            info.id = children[i];
            info.title = name;
            int x = 0, y = 0;
            Window child = 0;
            XTranslateCoordinates(display_, children[i], root, 0, 0, &x, &y, &child);
            info.geometry = QRect(x, y, attributes.width, attributes.height);
            Atom* protocols = nullptr;
            int protocolCount = 0;
            if (XGetWMProtocols(display_, children[i], &protocols, &protocolCount) != 0) {
                for (int p = 0; p < protocolCount; ++p)
                    info.takesDelete = info.takesDelete || protocols[p] == deleteWindow;
                XFree(protocols);
            }
            found.append(info);
        }
        if (children != nullptr)
            XFree(children);
    };
    visit(visit, root, 0);
    return found;
}

unsigned long XDisplay::FocusedWindow() {
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display_, &focus, &revert);
    return focus == PointerRoot ? 0 : focus;
}

QVector<quint32> XDisplay::Icon(unsigned long window, int size) {
    const QByteArray raw =
        Property(display_, window, XInternAtom(display_, "_NET_WM_ICON", False), XA_CARDINAL);
    const auto* values = reinterpret_cast<const unsigned long*>(raw.constData());
    const qsizetype total = raw.size() / qsizetype(sizeof(unsigned long));
    for (qsizetype at = 0; at + 2 <= total;) {
        const auto width = qsizetype(values[at]), height = qsizetype(values[at + 1]);
        at += 2;
        if (width == size && height == size && at + width * height <= total) {
            QVector<quint32> pixels;
            for (qsizetype p = 0; p < width * height; ++p)
                pixels.append(quint32(values[at + p]));
            return pixels;
        }
        at += width * height;
    }
    return {};
}

QVector<unsigned long> XDisplay::Items(unsigned long window, const char* property) {
    const QByteArray raw =
        Property(display_, window, XInternAtom(display_, property, False), AnyPropertyType);
    const auto* values = reinterpret_cast<const unsigned long*>(raw.constData());
    return QVector<unsigned long>(values, values + raw.size() / qsizetype(sizeof(unsigned long)));
}

QStringList XDisplay::AtomNames(unsigned long window, const char* property) {
    const QByteArray raw = Property(display_, window, XInternAtom(display_, property, False), XA_ATOM);
    const auto* atoms = reinterpret_cast<const Atom*>(raw.constData());
    QStringList names;
    for (qsizetype i = 0; i < raw.size() / qsizetype(sizeof(Atom)); ++i) {
        char* name = XGetAtomName(display_, atoms[i]);
        if (name != nullptr) {
            names << QString::fromLatin1(name);
            XFree(name);
        }
    }
    return names;
}

void XDisplay::RequestClose(unsigned long window) { ::RequestClose(display_, window); }

void RequestClose(_XDisplay* display, unsigned long window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}
