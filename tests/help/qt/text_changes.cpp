// Before Qt's headers: glib's use the word "signals", which Qt defines.
#include <atspi/atspi.h>

#include "text_changes.h"

#include <QtTest>

namespace {

const char* const kEvents[] = {"object:text-changed:insert", "object:text-changed:delete"};

} // namespace

TextChanges::TextChanges() : listener_(atspi_event_listener_new(&TextChanges::OnEvent, this, nullptr)) {
    listening_ = listener_ != nullptr;
    for (const char* event : kEvents) {
        GError* error = nullptr;
        if (!listening_ || !atspi_event_listener_register(listener_, event, &error))
            listening_ = false;
        if (error != nullptr)
            g_error_free(error);
    }
}

TextChanges::~TextChanges() {
    if (listener_ == nullptr)
        return;
    for (const char* event : kEvents)
        atspi_event_listener_deregister(listener_, event, nullptr);
    g_object_unref(listener_);
}

void TextChanges::OnEvent(AtspiEvent* event, void* self) {
    Change change;
    change.kind = QString::fromUtf8(event->type).section(':', 2);
    if (event->source != nullptr) {
        GError* error = nullptr;
        gchar* name = atspi_accessible_get_name(event->source, &error);
        if (error == nullptr && name != nullptr)
            change.source = QString::fromUtf8(name);
        if (error != nullptr)
            g_error_free(error);
        g_free(name);
    }
    if (G_VALUE_HOLDS_STRING(&event->any_data))
        change.text = QString::fromUtf8(g_value_get_string(&event->any_data));
    static_cast<TextChanges*>(self)->seen_.append(change);
    g_boxed_free(ATSPI_TYPE_EVENT, event);
}

bool TextChanges::WaitFor(const Change& change, int ms) {
    if (QTest::qWaitFor([&] { return seen_.contains(change); }, ms))
        return true;
    qWarning() << "no" << change.kind << change.text << "from" << change.source << "among:";
    for (const Change& seen : seen_)
        qWarning() << "  " << seen.kind << seen.text << "from" << seen.source;
    return false;
}
