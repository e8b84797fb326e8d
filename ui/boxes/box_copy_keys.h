#pragma once
// Ctrl+C and Ctrl+Insert in one of the application's boxes copy it to the
// clipboard as text (rules::BoxCopyText, rules::IsCopyKey), as the system's
// own boxes copy themselves; the box stays up.

#include <QString>
#include <QStringList>

class QKeyEvent;

namespace ui {

// When `key` is a copy key: the box's text put on the clipboard, and true.
bool CopyBoxOnKey(const QKeyEvent& key, const QString& caption, const QString& text,
                  const QStringList& buttons);

} // namespace ui
