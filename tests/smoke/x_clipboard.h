#pragma once
// The CLIPBOARD selection of an X server, read as another client reads it.
// The test first takes the selection itself (Clear), so that a text read
// afterwards is known to come from a copy made since: Read waits until some
// other client owns the selection, then asks it for the text.

#include <QByteArray>
#include <QString>

#include <optional>

struct _XDisplay;

class XClipboard {
public:
    explicit XClipboard(const QByteArray& display);
    ~XClipboard();
    XClipboard(const XClipboard&) = delete;
    XClipboard& operator=(const XClipboard&) = delete;

    bool IsOpen() const { return display_ != nullptr; }

    // This client owns the selection, holding nothing.
    void Clear();
    // The text of the first copy made since Clear, as UTF-8; nothing when no
    // other client took the selection or answered within the time.
    std::optional<QString> Read(int timeoutMs);

private:
    _XDisplay* display_ = nullptr;
    unsigned long window_ = 0;
};
