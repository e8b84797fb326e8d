#include "ui/controls/control_accessibles.h"

#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/combo_box_accessible.h"
#include "ui/controls/line_edit_accessible.h"

#include <QAccessible>
#include <QLineEdit>

namespace ui {

namespace {

// Asked for each class of the object, the most derived first, before Qt's
// own factory (which was installed earlier, with the application).
QAccessibleInterface* ControlAccessible(const QString& /*className*/, QObject* object) {
    if (auto* box = qobject_cast<TComboBox*>(object))
        return new ComboBoxAccessible(box);
    if (auto* edit = qobject_cast<TEdit*>(object))
        return new LineEditAccessible(edit);
    if (auto* line = qobject_cast<QLineEdit*>(object); line && qobject_cast<TComboBox*>(line->parent()))
        return new LineEditAccessible(line);
    return nullptr;
}

} // namespace

void InstallControlAccessibles() {
    static const bool installed = [] {
        QAccessible::installFactory(ControlAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace ui
