#include "ui/boxes/greeting_dialog.h"

#include "rules/greeting_layout.h"
#include "ui/boxes/box_copy_keys.h"
#include "ui/boxes/greeting_frame.h"
#include "ui/boxes/modal_scope.h"
#include "ui/boxes/monitor_placement.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace ui {

namespace {

QRect RectOf(const rules::Rect& r) { return {r.left, r.top, r.width, r.height}; }

QSize WrappedTextSize(const QFontMetrics& metrics, const QString& text, int maxWidth) {
    const QRect room(0, 0, std::max(1, maxWidth), QWIDGETSIZE_MAX);
    return metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).size();
}

} // namespace

QFont MessageFont() {
    return QApplication::font("QMessageBoxLabel");
}

GreetingDialog::GreetingDialog(const QString& text, const QString& caption, QScreen* screen)
    : screen_(screen), label_(new QLabel(this)),
      button_(new QPushButton(QString::fromUtf8(rules::kGreetingButton), this)) {
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setWindowTitle(caption);
    setFont(MessageFont());
    if (screen)
        setScreen(screen);

    label_->setTextFormat(Qt::PlainText);
    label_->setWordWrap(true);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setText(text);

    button_->setDefault(true);
    button_->setAutoDefault(true);
    connect(button_, &QPushButton::clicked, this, &QDialog::accept);

    const QFontMetrics metrics(font());
    const int maxTextWidth = screen ? screen->geometry().width() / 2 : QWIDGETSIZE_MAX;
    rules::GreetingMeasures measures;
    measures.lettersWidth = metrics.horizontalAdvance(QString::fromLatin1(rules::kDialogUnitLetters));
    measures.fontHeight = metrics.height();
    const QSize wrapped = WrappedTextSize(metrics, text, maxTextWidth);
    measures.text = {wrapped.width(), wrapped.height()};
    measures.captionWidth = metrics.horizontalAdvance(button_->text());

    const rules::GreetingLayout layout = rules::LayOutGreeting(measures);
    label_->setGeometry(RectOf(layout.text));
    button_->setGeometry(RectOf(layout.button));
    setFixedSize(layout.client.width, layout.client.height);
}

QLabel* GreetingDialog::TextLabel() const {
    return label_;
}

QPushButton* GreetingDialog::OkButton() const {
    return button_;
}

void GreetingDialog::showEvent(QShowEvent* event) {
    AskForCloseBoxOnly(*this);
    QDialog::showEvent(event);
    CentreOnScreen(*this, screen_);
}

void GreetingDialog::keyPressEvent(QKeyEvent* event) {
    if (CopyBoxOnKey(*event, windowTitle(), label_->text(), {button_->text()}))
        event->accept();
    else
        QDialog::keyPressEvent(event);
}

void ShowGreeting(QWidget* mainWindow) {
    const ModalScope scope;
    GreetingDialog dialog(QString::fromUtf8(rules::kGreetingText), QGuiApplication::applicationDisplayName(),
                          ScreenOf(mainWindow));
    dialog.exec();
}

} // namespace ui
