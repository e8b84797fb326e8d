#include "ui/boxes/failure_display.h"

#include "rules/failure_text.h"
#include "ui/boxes/box_copy_keys.h"
#include "ui/boxes/drawn_text_on.h"
#include "ui/boxes/modal_scope.h"
#include "ui/boxes/monitor_placement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>
#include <string>

namespace ui {

namespace {

// A message box that stands in the middle of a given monitor. The place is
// set once the box knows its final size, just before it appears. It draws no
// more of its text than the monitor can show (DrawnText), while a screen
// reader and a copy (Ctrl+C, Ctrl+Insert) get the text whole.
class FailureBox : public QMessageBox {
public:
    FailureBox(const QString& caption, const QString& text, QScreen* screen)
        : QMessageBox(QMessageBox::Critical, caption, QString(), QMessageBox::Ok), text_(text),
          screen_(screen) {
        // The message may quote what the user typed: never read it as markup.
        setTextFormat(Qt::PlainText);
        setText(DrawnTextOn(text, QApplication::font("QMessageBoxLabel"), screen));
        if (auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setAccessibleName(text);
        setWindowModality(Qt::ApplicationModal);
        if (screen)
            setScreen(screen);
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(*this, screen_);
    }

    void keyPressEvent(QKeyEvent* event) override {
        QStringList captions;
        for (const QAbstractButton* button : buttons())
            captions << button->text();
        if (CopyBoxOnKey(*event, windowTitle(), text_, captions))
            event->accept();
        else
            QMessageBox::keyPressEvent(event);
    }

private:
    QString text_;
    QPointer<QScreen> screen_;
};

} // namespace

void ShowFailure(const std::exception& failure) noexcept {
    try {
        const std::string message = rules::FailureText(rules::FailureMessage(failure));
        const QString text = QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
        const QString caption = QGuiApplication::applicationDisplayName();
        const ModalScope scope;
        FailureBox box(caption, text, ScreenOf(scope.RememberedWindow()));
        box.exec();
    } catch (...) {
        // There is nothing left to show a failure of the display itself with.
        // The scope has ended, so the windows are usable again.
    }
}

} // namespace ui
