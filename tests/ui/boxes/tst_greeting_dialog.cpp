// The site button's greeting: its layout in dialog units, its caption, text,
// single button and fixed frame, every way of closing it, and the site address
// opened exactly once and only after it has closed.

#include "box_watch.h"
#include "monitors.h"
#include "url_catcher.h"

#include "calc/failures.h"
#include "rules/form1_handlers.h"
#include "rules/greeting_layout.h"
#include "rules/site_address.h"
#include "ui/boxes/greeting_dialog.h"
#include "ui/boxes/site_visit.h"
#include "ui/window/failure_boundary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWindow>

#include <algorithm>
#include <memory>

using test::CentredIn;
using test::ModalWatch;

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");
const QString kLetters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");

using Closing = test::Answering;
using test::AsGreeting;
using test::IsGreeting;

bool AnyGreetingExists() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), IsGreeting);
}

void Close(QWidget* dialog, Closing how) { test::Answer(dialog, how); }

// The site button's handler over a window of the test's own: the greeting
// over it, then the address handed to the desktop.
class SiteButton : private rules::Form1Controls {
public:
    explicit SiteButton(QWidget* main) : main_(main) {}
    void Click() { rules::SpeedButton1Click(*this); }

private:
    std::string Text(rules::Control) const override { return {}; }
    void SetText(rules::Control, const std::string&) override {}
    int ItemIndex(rules::Control) const override { return -1; }
    void SetEnabled(rules::Timer, bool) override {}
    void ShowGreeting() override { ui::ShowGreeting(main_); }
    void OpenAddress(const char* address) override { ui::OpenSiteAddress(address); }

    QWidget* main_;
};

void GreetAndOpenSite(QWidget* main) { SiteButton(main).Click(); }

struct MainWindow {
    QWidget window;
    QLineEdit* entry = new QLineEdit(&window);

    MainWindow() {
        window.setWindowTitle(kTitle);
        window.resize(300, 200);
    }
};

} // namespace

class tst_greeting_dialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();


    void shownGreeting();
    void laidOutInDialogUnitsOfMessageFont();
    void closing_data();
    void closing();
    void copyKeysCopyTheGreeting_data();
    void copyKeysCopyTheGreeting();
    void eachClickGreetsAgain();
    void failureWhileUpStacksBoxOnGreeting();
    void longTextWrapsWithinHalfTheScreen();
    void onMonitorOfMainWindow_data();
    void onMonitorOfMainWindow();
    void siteAddressIsSiteRoot();

private:
    static void ShowMain(MainWindow& main);
    // No browser ever starts from this suite; the catcher notes whether a
    // greeting still existed when the site was opened.
    test::UrlCatcher catcher_;
    bool greetingExistedAtOpening_ = false;
};

void tst_greeting_dialog::initTestCase() {
    QApplication::setApplicationDisplayName(kTitle);
    QVERIFY2(test::MonitorsAsSetUp(), test::MonitorsMessage().constData());
    catcher_.noting = [this](const QUrl&) {
        greetingExistedAtOpening_ = greetingExistedAtOpening_ || AnyGreetingExists();
    };
}

void tst_greeting_dialog::init() {
    catcher_.Forget();
    greetingExistedAtOpening_ = false;
}

void tst_greeting_dialog::cleanup() {
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_greeting_dialog::ShowMain(MainWindow& main) {
    main.window.show();
    main.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
}

void tst_greeting_dialog::shownGreeting() {
    MainWindow main;
    ShowMain(main);

    QString title;
    QStringList labelTexts;
    int labelsWithPicture = 0;
    QStringList buttonTexts;
    bool isDefault = false;
    Qt::WindowFlags flags;
    bool fixed = false;
    bool mainEnabled = true;
    qsizetype openedWhileUp = -1;
    ModalWatch watch(IsGreeting, [&](QWidget* dialog) {
        title = dialog->windowTitle();
        for (QLabel* label : dialog->findChildren<QLabel*>()) {
            labelTexts << label->text();
            if (!label->pixmap().isNull())
                ++labelsWithPicture;
        }
        for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>())
            buttonTexts << button->text();
        isDefault = AsGreeting(dialog)->OkButton()->isDefault();
        flags = dialog->windowFlags();
        fixed = dialog->minimumSize() == dialog->size() && dialog->maximumSize() == dialog->size();
        mainEnabled = main.window.isEnabled();
        openedWhileUp = catcher_.opened.size();
        Close(dialog, Closing::OkClick);
    });
    GreetAndOpenSite(&main.window);

    QVERIFY(watch.Seen());
    QVERIFY(!watch.TimedOut());
    QCOMPARE(title, kTitle);
    QCOMPARE(labelTexts, QStringList{QStringLiteral("Приглашаю к себе.")});
    QCOMPARE(labelsWithPicture, 0);
    QCOMPARE(buttonTexts, QStringList{QStringLiteral("OK")});
    QVERIFY(isDefault);
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    QVERIFY(fixed);
    QVERIFY(!mainEnabled);
    QCOMPARE(openedWhileUp, 0);
    QCOMPARE(catcher_.opened.size(), 1);
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_greeting_dialog::laidOutInDialogUnitsOfMessageFont() {
    QScreen* screen = QGuiApplication::primaryScreen();
    ui::GreetingDialog dialog(QString::fromUtf8(rules::kGreetingText), kTitle, screen);
    QCOMPARE(dialog.font(), ui::MessageFont());
    // Default before it ever has the focus.
    QVERIFY(dialog.OkButton()->isDefault());
    QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);

    // The rules, measured afresh in the dialog's font.
    const QFontMetrics fm(dialog.font());
    const double unitX = fm.horizontalAdvance(kLetters) / 52.0 / 4.0;
    const double unitY = fm.height() / 8.0;
    const int marginX = qRound(8 * unitX);
    const int marginY = qRound(8 * unitY);
    const int gap = qRound(10 * unitY);
    const int buttonWidth = qMax(qRound(50 * unitX), fm.horizontalAdvance("OK") + 8);
    const int buttonHeight = qRound(14 * unitY);
    const int textWidth = fm.horizontalAdvance(QString::fromUtf8(rules::kGreetingText));

    const QRect text = dialog.TextLabel()->geometry();
    const QRect button = dialog.OkButton()->geometry();
    QCOMPARE(text.topLeft(), QPoint(marginX, marginY));
    // One line, as wide as the text.
    QVERIFY(qAbs(text.width() - textWidth) <= 1);
    QCOMPARE(text.height(), fm.height());
    QCOMPARE(dialog.TextLabel()->heightForWidth(text.width()), text.height());
    QCOMPARE(button.size(), QSize(buttonWidth, buttonHeight));
    QCOMPARE(button.top(), text.bottom() + 1 + gap);
    // Centred, to a pixel.
    QVERIFY(qAbs(button.left() - (dialog.width() - 1 - button.right())) <= 1);
    QCOMPARE(dialog.width(), qMax(text.width(), button.width()) + 2 * marginX);
    QCOMPARE(dialog.height(), button.bottom() + 1 + marginY);
}

void tst_greeting_dialog::closing_data() {
    QTest::addColumn<Closing>("how");
    QTest::newRow("OK clicked") << Closing::OkClick;
    QTest::newRow("Enter") << Closing::Enter;
    QTest::newRow("Return") << Closing::Return;
    QTest::newRow("Escape") << Closing::Escape;
    QTest::newRow("close box") << Closing::CloseBox;
}

void tst_greeting_dialog::closing() {
    QFETCH(Closing, how);
    MainWindow main;
    ShowMain(main);
    main.entry->setFocus();

    QPointer<QWidget> greeting;
    qsizetype openedWhileUp = -1;
    ModalWatch watch(IsGreeting, [&](QWidget* dialog) {
        greeting = dialog;
        openedWhileUp = catcher_.opened.size();
        Close(dialog, how);
    });
    GreetAndOpenSite(&main.window);

    QVERIFY(watch.Seen());
    QVERIFY(!watch.TimedOut());
    QCOMPARE(openedWhileUp, 0);
    QCOMPARE(catcher_.opened, QList<QUrl>{QUrl(QString::fromLatin1(rules::SiteAddress))});
    QVERIFY(!greetingExistedAtOpening_);
    QCOMPARE(catcher_.openedWhileBoxUp, 0);
    QVERIFY(greeting.isNull());
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
    QTRY_COMPARE(QApplication::focusWidget(), main.entry);
}

void tst_greeting_dialog::copyKeysCopyTheGreeting_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << true;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << true;
    QTest::newRow("Ctrl+X") << int(Qt::Key_X) << false;
}

// The greeting copies itself as the failure box does, stays up, and opens
// the site only once it is closed.
void tst_greeting_dialog::copyKeysCopyTheGreeting() {
    QFETCH(int, key);
    QFETCH(bool, copies);

    MainWindow main;
    ShowMain(main);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString clipboard;
    bool upAfter = false;
    qsizetype openedWhileUp = -1;
    ModalWatch watch(IsGreeting, [&](QWidget* dialog) {
        QTest::keyClick(dialog->focusWidget() ? dialog->focusWidget() : dialog, Qt::Key(key),
                        Qt::ControlModifier);
        clipboard = QApplication::clipboard()->text();
        upAfter = dialog->isVisible();
        openedWhileUp = catcher_.opened.size();
        Close(dialog, Closing::OkClick);
    });
    GreetAndOpenSite(&main.window);

    QVERIFY(watch.Seen());
    QVERIFY(upAfter);
    QCOMPARE(openedWhileUp, 0);
    QCOMPARE(catcher_.opened.size(), 1);
    const QString divider = QStringLiteral("---------------------------\n");
    QCOMPARE(clipboard, copies ? divider + kTitle + "\n" + divider + "Приглашаю к себе.\n" + divider +
                                     "OK   \n" + divider
                               : QStringLiteral("before"));
}

void tst_greeting_dialog::eachClickGreetsAgain() {
    MainWindow main;
    ShowMain(main);

    for (int click = 1; click <= 2; ++click) {
        ModalWatch watch(IsGreeting, [](QWidget* dialog) { Close(dialog, Closing::Escape); });
        GreetAndOpenSite(&main.window);
        QVERIFY(watch.Seen());
        QCOMPARE(catcher_.opened.size(), click);
    }
}

void tst_greeting_dialog::failureWhileUpStacksBoxOnGreeting() {
    MainWindow main;
    ShowMain(main);

    // A delay expiring while the greeting is up, and failing.
    QTimer delay;
    delay.setSingleShot(true);
    delay.setInterval(50);
    connect(&delay, &QTimer::timeout, this,
            [] { ui::RunHandler([] { throw calc::EConvertError("abc"); }); });

    QPointer<QWidget> greeting;
    QPointer<QWidget> box;
    QString boxText;
    bool greetingEnabledUnderBox = true;
    qsizetype openedUnderBox = -1;
    bool greetingEnabledAgain = false;
    std::unique_ptr<ModalWatch> boxWatch;
    std::unique_ptr<ModalWatch> backToGreeting;
    ModalWatch greetingWatch(IsGreeting, [&](QWidget* dialog) {
        greeting = dialog;
        boxWatch = std::make_unique<ModalWatch>(
            test::IsFailureBox,
            [&](QWidget* w) {
                box = w;
                boxText = test::BoxText(w);
                greetingEnabledUnderBox = greeting && greeting->isEnabled();
                openedUnderBox = catcher_.opened.size();
                backToGreeting = std::make_unique<ModalWatch>(
                    [&](QWidget* g) { return g == greeting && !box; },
                    [&](QWidget* g) {
                        greetingEnabledAgain = g->isEnabled();
                        Close(g, Closing::OkClick);
                    });
                test::ClickOk(w);
            });
        delay.start();
    });
    GreetAndOpenSite(&main.window);

    QVERIFY(greetingWatch.Seen());
    QVERIFY(boxWatch && boxWatch->Seen());
    QVERIFY(backToGreeting && backToGreeting->Seen());
    QVERIFY(!backToGreeting->TimedOut());
    QCOMPARE(boxText, QStringLiteral("'abc' is not a valid floating point value."));
    QVERIFY(!greetingEnabledUnderBox);
    QCOMPARE(openedUnderBox, 0);
    QVERIFY(greetingEnabledAgain);
    QCOMPARE(catcher_.opened.size(), 1);
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_greeting_dialog::longTextWrapsWithinHalfTheScreen() {
    QScreen* screen = QGuiApplication::primaryScreen();
    const int half = screen->geometry().width() / 2;
    QString text;
    for (int word = 0; word < 60; ++word)
        text += QStringLiteral("Приглашаю ");
    text += QStringLiteral("к себе.");

    ui::GreetingDialog dialog(text, kTitle, screen);
    const QLabel* label = dialog.TextLabel();
    const QFontMetrics fm(dialog.font());
    QVERIFY(label->width() <= half);
    QVERIFY(label->width() > half / 2);
    QVERIFY(label->height() >= 2 * fm.height());
    // Every line shows.
    QVERIFY(label->heightForWidth(label->width()) <= label->height());
    QCOMPARE(dialog.OkButton()->geometry().top() > label->geometry().bottom(), true);
}

void tst_greeting_dialog::onMonitorOfMainWindow_data() {
    QTest::addColumn<int>("screen");  // -1: no main window
    QTest::newRow("no main window") << -1;
    QTest::newRow("main on monitor 0") << 0;
    if (test::HasSecondMonitor())
        QTest::newRow("main on monitor 1") << 1;
}

void tst_greeting_dialog::onMonitorOfMainWindow() {
    QFETCH(int, screen);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect area = (screen < 0 ? QGuiApplication::primaryScreen() : screens[screen])->geometry();

    MainWindow main;
    if (screen >= 0) {
        main.window.move(area.topLeft() + QPoint(10, 10));
        ShowMain(main);
    }

    QRect frame;
    QRect client;
    ModalWatch watch(IsGreeting, [&](QWidget* dialog) {
        frame = dialog->frameGeometry();
        client = dialog->geometry();
        Close(dialog, Closing::Escape);
    });
    GreetAndOpenSite(screen >= 0 ? &main.window : nullptr);

    QVERIFY(watch.Seen());
    QVERIFY(area.contains(frame));
    QVERIFY(CentredIn(frame, client, area));
}

// The configure step lets only a site's root through.
void tst_greeting_dialog::siteAddressIsSiteRoot() {
    const QUrl url(QString::fromLatin1(rules::SiteAddress), QUrl::StrictMode);
    QVERIFY(url.isValid());
    QVERIFY(url.scheme() == "http" || url.scheme() == "https");
    QVERIFY(!url.host().isEmpty());
    QCOMPARE(url.path(), QStringLiteral("/"));
    QVERIFY(!url.hasQuery());
    QVERIFY(!url.hasFragment());
    QVERIFY(url.userInfo().isEmpty());
}

QTEST_MAIN(tst_greeting_dialog)
#include "tst_greeting_dialog.moc"
