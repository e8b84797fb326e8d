#pragma once
// The text changes that programs announce on the accessibility bus, taken as
// a screen reader takes them: "object:text-changed:insert" and ":delete"
// events, each noted with the name of the object it came from and the text
// inserted or deleted, in the order they came.
//
// A program asks the bus which events have listeners as it starts, so the
// listener is made before the program it listens to is started. Events are
// delivered while the event loop runs (QTest::qWaitFor, QTest::qWait).

#include <QString>
#include <QVector>

struct _AtspiEvent;
struct _AtspiEventListener;

class TextChanges {
public:
    struct Change {
        QString kind;   // "insert" or "delete"
        QString source; // the name of the object whose text changed
        QString text;   // what was inserted or deleted
        bool operator==(const Change&) const = default;
    };

    // Listens from now on; Accessible::Connect() comes first.
    TextChanges();
    ~TextChanges();
    TextChanges(const TextChanges&) = delete;
    TextChanges& operator=(const TextChanges&) = delete;

    bool IsListening() const { return listening_; }
    const QVector<Change>& Seen() const { return seen_; }
    // True once `change` has come, within `ms`; otherwise says what came.
    bool WaitFor(const Change& change, int ms);

private:
    static void OnEvent(_AtspiEvent* event, void* self);

    _AtspiEventListener* listener_ = nullptr;
    bool listening_ = false;
    QVector<Change> seen_;
};
