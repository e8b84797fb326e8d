#include "ui/controls/combo_arrow_step.h"

namespace ui {

namespace {

int EntryEqualTo(const QString& text, const QStringList& items) {
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].compare(text, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

} // namespace

int ArrowStep(int itemIndex, const QString& text, const QStringList& items, ArrowKey key) {
    const int count = int(items.size());
    if (key == ArrowKey::PageUp || key == ArrowKey::PageDown) {
        const int end = key == ArrowKey::PageDown ? count - 1 : 0;
        return count == 0 || itemIndex == end ? -1 : end;
    }
    const int step = key == ArrowKey::Down ? 1 : -1;
    if (itemIndex >= 0 && itemIndex < count) {
        const int next = itemIndex + step;
        return next >= 0 && next < count ? next : -1;
    }
    if (count == 0)
        return -1;
    const int equal = EntryEqualTo(text, items);
    if (equal < 0)
        return key == ArrowKey::Down ? 0 : count - 1;
    const int next = equal + step;
    return next >= 0 && next < count ? next : equal;
}

} // namespace ui
