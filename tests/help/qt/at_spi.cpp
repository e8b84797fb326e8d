// Before Qt's headers: glib's use the word "signals", which Qt defines.
#include <atspi/atspi.h>

#include "at_spi.h"

namespace {

// Frees a GError and tells whether there was one.
bool Failed(GError* error) {
    if (error == nullptr)
        return false;
    g_error_free(error);
    return true;
}

template <class Interface>
std::shared_ptr<Interface> Owned(Interface* object) {
    return std::shared_ptr<Interface>(object, [](Interface* o) {
        if (o != nullptr)
            g_object_unref(o);
    });
}

// The text interface of an object that has one; null for none or no object.
std::shared_ptr<AtspiText> TextOf(AtspiAccessible* object) {
    return Owned(object != nullptr ? atspi_accessible_get_text_iface(object) : nullptr);
}

} // namespace

Accessible::Accessible(_AtspiAccessible* owned) {
    if (owned != nullptr)
        object_ = Owned(owned);
}

bool Accessible::Connect() {
    static const bool connected = [] {
        if (atspi_init() > 1)
            return false;
        // A loaded machine answers slowly; a reading gives up only after 20 s.
        atspi_set_timeout(20000, 20000);
        return true;
    }();
    return connected;
}

Accessible Accessible::Application(qint64 pid) {
    AtspiAccessible* desktop = atspi_get_desktop(0);
    if (desktop == nullptr)
        return {};
    const Accessible desk(desktop);
    for (const Accessible& application : desk.Children()) {
        GError* error = nullptr;
        const guint process = atspi_accessible_get_process_id(application.object_.get(), &error);
        if (!Failed(error) && qint64(process) == pid) {
            // Every reading asks the program: nothing is kept from an earlier answer.
            atspi_accessible_set_cache_mask(application.object_.get(), ATSPI_CACHE_NONE);
            return application;
        }
    }
    return {};
}

QString Accessible::Name() const {
    if (!IsValid())
        return {};
    GError* error = nullptr;
    gchar* name = atspi_accessible_get_name(object_.get(), &error);
    QString text = Failed(error) || name == nullptr ? QString() : QString::fromUtf8(name);
    g_free(name);
    return text;
}

AtspiRole Accessible::Role() const {
    if (!IsValid())
        return ATSPI_ROLE_INVALID;
    GError* error = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object_.get(), &error);
    return Failed(error) ? ATSPI_ROLE_INVALID : role;
}

bool Accessible::Has(AtspiStateType state) const {
    if (!IsValid())
        return false;
    const auto states = Owned(atspi_accessible_get_state_set(object_.get()));
    // An object that is gone answers with the one state "defunct".
    return states != nullptr && atspi_state_set_contains(states.get(), state) &&
           !atspi_state_set_contains(states.get(), ATSPI_STATE_DEFUNCT);
}

QVector<Accessible> Accessible::Children() const {
    QVector<Accessible> children;
    if (!IsValid())
        return children;
    GError* error = nullptr;
    const gint count = atspi_accessible_get_child_count(object_.get(), &error);
    if (Failed(error))
        return children;
    for (gint i = 0; i < count; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(object_.get(), i, &error);
        if (Failed(error))
            return {};
        if (child != nullptr)
            children.append(Accessible(child));
    }
    return children;
}

QString Accessible::LabelledBy() const {
    if (!IsValid())
        return {};
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(object_.get(), &error);
    if (Failed(error) || relations == nullptr)
        return {};
    QString label;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (label.isEmpty() && atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY &&
            atspi_relation_get_n_targets(relation) > 0)
            label = Accessible(atspi_relation_get_target(relation, 0)).Name();
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    return label;
}

QRect Accessible::Extents() const {
    if (!IsValid())
        return {};
    const auto component = Owned(atspi_accessible_get_component_iface(object_.get()));
    if (component == nullptr)
        return {};
    GError* error = nullptr;
    AtspiRect* rect = atspi_component_get_extents(component.get(), ATSPI_COORD_TYPE_SCREEN, &error);
    QRect extents;
    if (!Failed(error) && rect != nullptr)
        extents = QRect(rect->x, rect->y, rect->width, rect->height);
    g_free(rect);
    return extents;
}

std::optional<QString> Accessible::Text() const {
    const auto text = TextOf(object_.get());
    if (text == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    gchar* value = atspi_text_get_text(text.get(), 0, -1, &error);
    std::optional<QString> result;
    if (!Failed(error) && value != nullptr)
        result = QString::fromUtf8(value);
    g_free(value);
    return result;
}

std::optional<int> Accessible::Caret() const {
    const auto text = TextOf(object_.get());
    if (text == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    const gint caret = atspi_text_get_caret_offset(text.get(), &error);
    if (Failed(error))
        return std::nullopt;
    return caret;
}

std::optional<Accessible::Range> Accessible::Selection() const {
    const auto text = TextOf(object_.get());
    if (text == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    const gint count = atspi_text_get_n_selections(text.get(), &error);
    if (Failed(error))
        return std::nullopt;
    if (count == 0) {
        const gint caret = atspi_text_get_caret_offset(text.get(), &error);
        if (Failed(error))
            return std::nullopt;
        return Range{caret, caret};
    }
    AtspiRange* range = atspi_text_get_selection(text.get(), 0, &error);
    std::optional<Range> result;
    if (!Failed(error) && range != nullptr)
        result = Range{range->start_offset, range->end_offset};
    g_free(range);
    return result;
}

std::optional<Accessible::Range> Accessible::AttributeRun(int offset) const {
    const auto text = TextOf(object_.get());
    if (text == nullptr)
        return std::nullopt;
    GError* error = nullptr;
    gint start = 0, end = 0;
    GHashTable* attributes = atspi_text_get_attribute_run(text.get(), offset, FALSE, &start, &end, &error);
    if (attributes != nullptr)
        g_hash_table_unref(attributes);
    if (Failed(error))
        return std::nullopt;
    return Range{start, end};
}
