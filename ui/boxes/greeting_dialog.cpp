#include "ui/boxes/greeting_dialog.h"

#include "ui/boxes/box_copy.h"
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

constexpr int kMarginX = 8;
constexpr int kMarginY = 8;
constexpr int kGapY = 10;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kCaptionPadding = 8;  // pixels

// Rounds a non-negative numerator / denominator to the nearest integer, halves up.
int RoundedQuotient(long long numerator, long long denominator) {
    return static_cast<int>((2 * numerator + denominator) / (2 * denominator));
}

QSize WrappedTextSize(const QFontMetrics& metrics, const QString& text, int maxWidth) {
    const QRect room(0, 0, std::max(1, maxWidth), QWIDGETSIZE_MAX);
    return metrics.boundingRect(room, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text).size();
}

} // namespace

QString GreetingText() {
    return QStringLiteral("Приглашаю к себе.");
}

QFont MessageFont() {
    return QApplication::font("QMessageBoxLabel");
}

int HorizontalDialogUnits(int units, int lettersWidth) {
    return RoundedQuotient(static_cast<long long>(units) * lettersWidth, 52LL * 4);
}

int VerticalDialogUnits(int units, int fontHeight) {
    return RoundedQuotient(static_cast<long long>(units) * fontHeight, 8);
}

GreetingLayout LayOutGreeting(const GreetingMeasures& m) {
    const int marginX = HorizontalDialogUnits(kMarginX, m.lettersWidth);
    const int marginY = VerticalDialogUnits(kMarginY, m.fontHeight);
    const int gap = VerticalDialogUnits(kGapY, m.fontHeight);
    const int buttonWidth = std::max(HorizontalDialogUnits(kButtonWidth, m.lettersWidth),
                                     m.captionWidth + kCaptionPadding);
    const int buttonHeight = VerticalDialogUnits(kButtonHeight, m.fontHeight);

    GreetingLayout layout;
    layout.client = QSize(std::max(m.text.width(), buttonWidth) + 2 * marginX,
                          marginY + m.text.height() + gap + buttonHeight + marginY);
    layout.text = QRect(QPoint(marginX, marginY), m.text);
    layout.button = QRect((layout.client.width() - buttonWidth) / 2,
                          marginY + m.text.height() + gap, buttonWidth, buttonHeight);
    return layout;
}

GreetingDialog::GreetingDialog(const QString& text, const QString& caption, QScreen* screen)
    : screen_(screen), label_(new QLabel(this)), button_(new QPushButton(QStringLiteral("OK"), this)) {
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
    GreetingMeasures measures;
    measures.lettersWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    measures.fontHeight = metrics.height();
    measures.text = WrappedTextSize(metrics, text, maxTextWidth);
    measures.captionWidth = metrics.horizontalAdvance(button_->text());

    const GreetingLayout layout = LayOutGreeting(measures);
    label_->setGeometry(layout.text);
    button_->setGeometry(layout.button);
    setFixedSize(layout.client);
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
    GreetingDialog dialog(GreetingText(), QGuiApplication::applicationDisplayName(),
                          ScreenOf(mainWindow));
    dialog.exec();
}

} // namespace ui
