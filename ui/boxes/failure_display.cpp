#include "ui/boxes/failure_display.h"

#include "calc/failures.h"
#include "ui/boxes/box_copy.h"
#include "ui/boxes/drawn_text.h"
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

bool IsContinuationByte(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsLeadByte(unsigned char byte) {
    return byte >= 0xC0;
}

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

bool TakesPeriod(QByteArrayView utf8) {
    if (utf8.isEmpty())
        return false;
    // The last character starts at its lead byte, at most three continuation
    // bytes before the end; a stray byte that belongs to no character counts
    // alone.
    const qsizetype end = utf8.size();
    qsizetype start = end - 1;
    const qsizetype earliest = std::max<qsizetype>(0, end - 4);
    while (start > earliest && IsContinuationByte(static_cast<unsigned char>(utf8[start])))
        --start;
    if (start != end - 1 && !IsLeadByte(static_cast<unsigned char>(utf8[start])))
        start = end - 1;

    static constexpr unsigned char period[] = {'.'};
    const auto* last = reinterpret_cast<const unsigned char*>(utf8.data());
    return std::lexicographical_compare(std::begin(period), std::end(period), last + start,
                                        last + end);
}

QString FailureText(const QString& message) {
    if (TakesPeriod(message.toUtf8()))
        return message + QLatin1Char('.');
    return message;
}

QString FailureMessage(const std::exception& failure) {
    if (const auto* known = dynamic_cast<const calc::Exception*>(&failure)) {
        const std::string& message = known->Message();
        return QString::fromUtf8(message.data(), static_cast<qsizetype>(message.size()));
    }
    return QString::fromUtf8(failure.what());
}

void ShowFailure(const std::exception& failure) noexcept {
    try {
        const QString text = FailureText(FailureMessage(failure));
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
