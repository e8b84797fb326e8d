#pragma once
// A client connection to an X server, for looking at the program's windows
// and closing them as a window manager does on the user's behalf.

#include <QByteArray>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

struct _XDisplay;

struct XWindowInfo {
    unsigned long id = 0;
    QString title;       // _NET_WM_NAME, else WM_NAME
    QRect geometry;      // on the screen, without a frame
    bool takesDelete = false; // WM_DELETE_WINDOW among its WM_PROTOCOLS
};

class XDisplay {
public:
    explicit XDisplay(const QByteArray& name);
    ~XDisplay();
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    bool IsOpen() const { return display_ != nullptr; }

    // The top-level windows that are mapped and viewable, titled `title`: the
    // children of the root window, or under a window manager the windows in
    // its frames. Their geometry is on the screen.
    QVector<XWindowInfo> MappedWindows(const QString& title);

    // The window that has the input focus (0: none).
    unsigned long FocusedWindow();

    // The picture of _NET_WM_ICON of the given size, as 0xAARRGGBB values row
    // by row; empty when the window has none of that size.
    QVector<quint32> Icon(unsigned long window, int size);

    // The atoms of a property of type ATOM by their names, such as the
    // _NET_WM_ALLOWED_ACTIONS that the window manager sets; empty when the
    // window has none.
    QStringList AtomNames(unsigned long window, const char* property);
    // The 32-bit items of a property of any type, such as _MOTIF_WM_HINTS;
    // empty when the window has none.
    QVector<unsigned long> Items(unsigned long window, const char* property);

    // Asks the window to close: WM_PROTOCOLS / WM_DELETE_WINDOW.
    void RequestClose(unsigned long window);

private:
    _XDisplay* display_ = nullptr;
};

// The same request on a connection of the caller's own (the start-up
// benchmark's): WM_PROTOCOLS / WM_DELETE_WINDOW sent to the window.
void RequestClose(_XDisplay* display, unsigned long window);
