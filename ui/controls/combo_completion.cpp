#include "ui/controls/combo_completion.h"

namespace ui {

TypingOutcome TypeCharacter(const TypingState& before, const QString& typed,
                            const QStringList& items) {
    const bool selected = before.selectionLength > 0;
    const QString candidate =
        (selected ? before.text.left(before.selectionStart) : before.text) + typed;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].startsWith(candidate, Qt::CaseInsensitive)) {
            const QString rest = items[i].mid(candidate.size());
            return {candidate + rest, int(candidate.size()), int(rest.size()), i, true};
        }
    }

    const int at = selected ? before.selectionStart : before.cursor;
    const int removed = selected ? before.selectionLength : 0;
    QString text = before.text;
    text.replace(at, removed, typed);
    return {text, at + int(typed.size()), 0, -1, false};
}

} // namespace ui
