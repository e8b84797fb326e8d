#include "ui/boxes/box_copy.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace ui {

namespace {

// A mnemonic's "&" is no text; "&&" stands for one "&".
QString WithoutMnemonic(QString caption) {
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        else if (caption[i] == QLatin1Char('&'))
            continue;
        plain += caption[i];
    }
    return plain;
}

} // namespace

QString BoxCopyText(const QString& caption, const QString& text, const QStringList& buttons) {
    const QString divider = QString(27, QLatin1Char('-')) + QLatin1Char('\n');
    QString line;
    for (const QString& button : buttons)
        line += WithoutMnemonic(button) + QStringLiteral("   ");
    return divider + caption + QLatin1Char('\n') + divider + text + QLatin1Char('\n') + divider + line +
           QLatin1Char('\n') + divider;
}

bool IsCopyKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::ControlModifier)
        return false;
    return key.key() == Qt::Key_C || key.key() == Qt::Key_Insert;
}

bool CopyBoxOnKey(const QKeyEvent& key, const QString& caption, const QString& text,
                  const QStringList& buttons) {
    if (!IsCopyKey(key))
        return false;
    QGuiApplication::clipboard()->setText(BoxCopyText(caption, text, buttons));
    return true;
}

} // namespace ui
