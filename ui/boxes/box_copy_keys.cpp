#include "ui/boxes/box_copy_keys.h"

#include "rules/box_copy.h"
#include "ui/controls/key_press.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <string>
#include <vector>

namespace ui {

bool CopyBoxOnKey(const QKeyEvent& key, const QString& caption, const QString& text,
                  const QStringList& buttons) {
    if (!rules::IsCopyKey(KeyPressOf(key)))
        return false;
    std::vector<std::string> captions;
    for (const QString& button : buttons)
        captions.push_back(button.toStdString());
    const std::string copied = rules::BoxCopyText(caption.toStdString(), text.toStdString(), captions);
    QGuiApplication::clipboard()->setText(QString::fromStdString(copied));
    return true;
}

} // namespace ui
