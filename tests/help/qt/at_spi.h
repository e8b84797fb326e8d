#pragma once
// The program's window as the accessibility bus (AT-SPI) publishes it, read
// the way a screen reader reads it: names, texts, caret and selection, states,
// places on the screen and the windows that come up. Nothing here clicks,
// focuses, selects or copies anything in the window, so reading changes
// nothing of what the test looks at.
//
// Every reading asks the program anew (no cache): a value read is what the
// program showed when it answered. A reading of an object that is gone (a box
// that was closed) gives the empty value: no name, no text, no state.

#include <atspi/atspi-constants.h>

#include <QRect>
#include <QString>
#include <QVector>

#include <memory>
#include <optional>

struct _AtspiAccessible;

class Accessible {
public:
    Accessible() = default;

    // The session's accessibility bus, found through the session bus of
    // DBUS_SESSION_BUS_ADDRESS; false when it cannot be reached. Once per process.
    static bool Connect();
    // The application whose process is `pid`, once it has registered with the
    // bus; otherwise an object that is not valid.
    static Accessible Application(qint64 pid);

    bool IsValid() const { return object_ != nullptr; }

    QString Name() const;
    AtspiRole Role() const;
    bool Has(AtspiStateType state) const;
    QVector<Accessible> Children() const;
    // The name of the label that the "labelled by" relation points to; empty
    // when there is none.
    QString LabelledBy() const;
    // On the screen; empty when the object has no place.
    QRect Extents() const;

    // Of an object with a text: the whole text, the caret offset and the first
    // selected range (start, end); nothing when it has no text.
    std::optional<QString> Text() const;
    std::optional<int> Caret() const;
    struct Range {
        int start = 0;
        int end = 0;
        bool operator==(const Range&) const = default;
    };
    // Nothing selected: an empty range at the caret.
    std::optional<Range> Selection() const;
    // The run of text attributes that holds the character at `offset`, as a
    // screen reader asks for it (the attributes that differ from the
    // defaults); nothing when the object has no text.
    std::optional<Range> AttributeRun(int offset) const;

private:
    explicit Accessible(_AtspiAccessible* owned);
    std::shared_ptr<_AtspiAccessible> object_;
};
