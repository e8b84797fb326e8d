// The failure box: the period rule, the box's caption, text, icon and button,
// the windows disabled while it is up and given back afterwards, a second box
// stacked on the first by a delay that fails while the first is up, and the
// monitor it stands on.

#include "box_watch.h"
#include "monitors.h"

#include "calc/failures.h"
#include "ui/boxes/box_copy_keys.h"
#include "ui/boxes/drawn_text_on.h"
#include "ui/boxes/failure_display.h"
#include "ui/boxes/modal_scope.h"
#include "ui/window/failure_boundary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

using test::BoxSeen;
using test::BoxText;
using test::CentredIn;
using test::ClickOk;
using test::IsFailureBox;
using test::Look;
using test::ModalWatch;

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

// A plain window standing in for the application's main window, with two
// entries so that the test can tell where the focus went.
struct MainWindow {
    QWidget window;
    QLineEdit* first = new QLineEdit(&window);
    QLineEdit* second = new QLineEdit(&window);

    MainWindow() {
        window.setWindowTitle(kTitle);
        window.resize(300, 200);
        second->move(0, 40);
    }
};

enum class Failure {
    ConvertEmpty,
    ConvertAbc,
    ConvertMarkup,
    ConvertNul,
    EndingInNul,
    PeriodNulLetter,
    ZeroDivide,
    InvalidOp,
    Overflow,
    OutOfResources
};

// Texts with a NUL character inside, which what() would end at.
std::string WithNul(const char* before, const char* after) {
    return std::string(before) + '\0' + after;
}

void Raise(Failure failure) {
    switch (failure) {
    case Failure::ConvertEmpty: throw calc::EConvertError("");
    case Failure::ConvertAbc: throw calc::EConvertError("abc");
    case Failure::ConvertMarkup: throw calc::EConvertError("<b>1</b>");
    case Failure::ConvertNul: throw calc::EConvertError(WithNul("a", "b"));
    case Failure::EndingInNul: throw calc::Exception(WithNul("x", ""));
    case Failure::PeriodNulLetter: throw calc::Exception(WithNul("a.", "b"));
    case Failure::ZeroDivide: throw calc::EZeroDivide();
    case Failure::InvalidOp: throw calc::EInvalidOp();
    case Failure::Overflow: throw calc::EOverflow();
    case Failure::OutOfResources: throw calc::EOutOfResources();
    }
}

} // namespace

class tst_failure_display : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();


    void boxOfEachFailure_data();
    void boxOfEachFailure();
    void copyKeysCopyTheBox_data();
    void copyKeysCopyTheBox();
    void drawnLength_data();
    void drawnLength();
    void drawnText_data();
    void drawnText();
    void longTextDrawnCutAndReadWhole_data();
    void longTextDrawnCutAndReadWhole();
    void captionReadAtDisplay();
    void escapeClosesBox();
    void windowsDisabledWhileUpAndGivenBack();
    void windowDestroyedWhileUp();
    void delayFailingWhileUpStacksSecondBox();
    void scopeGivesWindowsBackWhenBodyFails();
    void boxOnMonitorOfActiveWindow_data();
    void boxOnMonitorOfActiveWindow();
    void boxOnPrimaryMonitorWithoutActiveWindow();

private:
    static void ShowMain(MainWindow& main);
};

void tst_failure_display::initTestCase() {
    QApplication::setApplicationDisplayName(kTitle);
    QVERIFY2(test::MonitorsAsSetUp(), test::MonitorsMessage().constData());
}

void tst_failure_display::cleanup() {
    QApplication::setApplicationDisplayName(kTitle);
    QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
}

void tst_failure_display::ShowMain(MainWindow& main) {
    main.window.show();
    main.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main.window));
}

void tst_failure_display::boxOfEachFailure_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<QString>("text");

    QTest::newRow("EConvertError ''") << Failure::ConvertEmpty
                                      << "'' is not a valid floating point value.";
    QTest::newRow("EConvertError 'abc'") << Failure::ConvertAbc
                                         << "'abc' is not a valid floating point value.";
    QTest::newRow("EConvertError '<b>1</b>' as plain text")
        << Failure::ConvertMarkup << "'<b>1</b>' is not a valid floating point value.";
    const QChar nul(0);
    QTest::newRow("EConvertError 'a', NUL, 'b' whole")
        << Failure::ConvertNul << QString("'a") + nul + "b' is not a valid floating point value.";
    QTest::newRow("'x', NUL: ends in NUL, no period") << Failure::EndingInNul << QString("x") + nul;
    QTest::newRow("'a.', NUL, 'b': ends in a letter, period")
        << Failure::PeriodNulLetter << QString("a.") + nul + "b.";
    QTest::newRow("EZeroDivide") << Failure::ZeroDivide << "Floating point division by zero.";
    QTest::newRow("EInvalidOp") << Failure::InvalidOp << "Invalid floating point operation.";
    QTest::newRow("EOverflow") << Failure::Overflow << "Floating point overflow.";
    QTest::newRow("EOutOfResources") << Failure::OutOfResources << "Not enough timers available.";
}

void tst_failure_display::boxOfEachFailure() {
    QFETCH(Failure, failure);
    QFETCH(QString, text);

    MainWindow main;
    ShowMain(main);

    BoxSeen seen;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        seen = Look(box, &main.window);
        ClickOk(box);
    });
    bool after = false;
    ui::RunHandler([&] {
        Raise(failure);
        after = true;
    });

    QVERIFY(watch.Seen());
    QVERIFY(!watch.TimedOut());
    QVERIFY(!after);
    QCOMPARE(seen.title, kTitle);
    QCOMPARE(seen.text, text);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.standard, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.enabled);
    QVERIFY(!seen.mainEnabled);
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_failure_display::copyKeysCopyTheBox_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("copies");

    QTest::newRow("Ctrl+C") << int(Qt::Key_C) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << int(Qt::ControlModifier) << true;
    QTest::newRow("Ctrl+Insert on the keypad")
        << int(Qt::Key_Insert) << int(Qt::ControlModifier | Qt::KeypadModifier) << true;
    QTest::newRow("C alone") << int(Qt::Key_C) << int(Qt::NoModifier) << false;
    QTest::newRow("Ctrl+Shift+C") << int(Qt::Key_C) << int(Qt::ControlModifier | Qt::ShiftModifier) << false;
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier) << false;
}

// A copy leaves the box up and the window beneath it as it was.
void tst_failure_display::copyKeysCopyTheBox() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, copies);

    MainWindow main;
    main.first->setText(QStringLiteral("abc"));
    ShowMain(main);
    QApplication::clipboard()->setText(QStringLiteral("before"));

    bool upAfter = false;
    bool mainEnabledAfter = true;
    QString clipboard;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
        clipboard = QApplication::clipboard()->text();
        upAfter = box->isVisible();
        mainEnabledAfter = main.window.isEnabled();
        ClickOk(box);
    });
    ui::ShowFailure(calc::EConvertError("abc"));

    QVERIFY(watch.Seen());
    QVERIFY(upAfter);
    QVERIFY(!mainEnabledAfter);
    const QString divider = QStringLiteral("---------------------------\n");
    QCOMPARE(clipboard, copies ? divider + kTitle + "\n" + divider +
                                     "'abc' is not a valid floating point value.\n" + divider + "OK   \n" +
                                     divider
                               : QStringLiteral("before"));
    QCOMPARE(main.first->text(), QStringLiteral("abc"));
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_failure_display::drawnLength_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("lineHeight");
    QTest::addColumn<int>("narrowest");
    QTest::addColumn<qsizetype>("length");

    QTest::newRow("1024 x 768, line 15, narrowest 6") << QSize(1024, 768) << 15 << 6 << qsizetype(170 * 51);
    QTest::newRow("1024 x 768, line 15, narrowest 0") << QSize(1024, 768) << 15 << 0 << qsizetype(1024 * 51);
    QTest::newRow("3840 x 2160, line 20, narrowest 3") << QSize(3840, 2160) << 20 << 3 << qsizetype(1280 * 108);
    QTest::newRow("no screen") << QSize(0, 0) << 15 << 6 << qsizetype(0);
}

void tst_failure_display::drawnLength() {
    QFETCH(QSize, screen);
    QFETCH(int, lineHeight);
    QFETCH(int, narrowest);
    QFETCH(qsizetype, length);
    QCOMPARE(ui::DrawnLength(screen, lineHeight, narrowest), length);
}

void tst_failure_display::drawnText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qsizetype>("length");
    QTest::addColumn<QString>("drawn");

    const QString ellipsis(QChar(0x2026));
    QTest::newRow("fits exactly") << "abcdef" << qsizetype(6) << "abcdef";
    QTest::newRow("cut") << "abcdef" << qsizetype(4) << "abc" + ellipsis;
    QTest::newRow("cut to the mark alone") << "abcdef" << qsizetype(1) << ellipsis;
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two UTF-16 units
    QTest::newRow("a pair across the cut") << "ab" + pair + "cd" << qsizetype(4) << "ab" + ellipsis;
    QTest::newRow("a pair before the cut") << "ab" + pair + "cd" << qsizetype(5) << "ab" + pair + ellipsis;
    QTest::newRow("no screen: whole") << "abcdef" << qsizetype(0) << "abcdef";
}

void tst_failure_display::drawnText() {
    QFETCH(QString, text);
    QFETCH(qsizetype, length);
    QFETCH(QString, drawn);
    QCOMPARE(ui::DrawnText(text, length), drawn);
}

void tst_failure_display::longTextDrawnCutAndReadWhole_data() {
    QTest::addColumn<int>("length");
    QTest::newRow("3 characters") << 3;
    QTest::newRow("1000 characters") << 1000;
    QTest::newRow("100000 characters") << 100000;
    QTest::newRow("1000000 characters") << 1000000;
}

// The box draws no more than its monitor can show, while a screen reader and
// a copy get the message whole.
void tst_failure_display::longTextDrawnCutAndReadWhole() {
    QFETCH(int, length);
    const std::string typed(std::size_t(length), '7');
    const QString whole = "'" + QString::fromStdString(typed) + "' is not a valid floating point value.";

    MainWindow main;
    ShowMain(main);
    QString drawn;
    QString read;
    QString copied;
    QSize screen;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        drawn = qobject_cast<QMessageBox*>(box)->text();
        read = BoxText(box);
        screen = box->screen()->geometry().size();
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
        copied = QApplication::clipboard()->text();
        ClickOk(box);
    });
    ui::ShowFailure(calc::EConvertError(typed));
    QVERIFY(watch.Seen());

    QCOMPARE(read, whole);
    QVERIFY(copied.contains("\n" + whole + "\n"));
    // One pixel a character at the least, lines at least 1 px high.
    const qsizetype most = ui::DrawnLength(screen, 1, 1);
    if (whole.size() <= 1000 + 41) {
        QCOMPARE(drawn, whole);
    } else {
        QVERIFY2(drawn.size() < most && drawn.size() < whole.size(), qPrintable(QString::number(drawn.size())));
        QVERIFY(drawn.endsWith(QChar(0x2026)));
        QVERIFY(whole.startsWith(drawn.chopped(1)));
    }
}

void tst_failure_display::captionReadAtDisplay() {
    MainWindow main;
    ShowMain(main);

    QString first;
    QString second;
    {
        QApplication::setApplicationDisplayName(QStringLiteral("Первый заголовок"));
        ModalWatch watch(IsFailureBox, [&](QWidget* box) {
            first = box->windowTitle();
            ClickOk(box);
        });
        ui::ShowFailure(calc::EOverflow());
        QVERIFY(watch.Seen());
    }
    {
        QApplication::setApplicationDisplayName(kTitle);
        ModalWatch watch(IsFailureBox, [&](QWidget* box) {
            second = box->windowTitle();
            ClickOk(box);
        });
        ui::ShowFailure(calc::EOverflow());
        QVERIFY(watch.Seen());
    }
    QCOMPARE(first, QStringLiteral("Первый заголовок"));
    QCOMPARE(second, kTitle);
}

void tst_failure_display::escapeClosesBox() {
    MainWindow main;
    ShowMain(main);

    ModalWatch watch(IsFailureBox, [](QWidget* box) { test::Answer(box, test::Answering::Escape); });
    ui::ShowFailure(calc::EZeroDivide());

    QVERIFY(watch.Seen());
    QVERIFY(!watch.TimedOut());
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_failure_display::windowsDisabledWhileUpAndGivenBack() {
    MainWindow main;
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.resize(100, 100);
    QWidget hidden;
    QWidget alreadyDisabled;
    alreadyDisabled.resize(100, 100);
    alreadyDisabled.setEnabled(false);
    other.show();
    alreadyDisabled.show();
    ShowMain(main);
    main.second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), main.second);

    bool mainEnabled = true;
    bool otherEnabled = true;
    bool boxEnabled = false;
    QWidget* modal = nullptr;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        mainEnabled = main.window.isEnabled();
        otherEnabled = other.isEnabled();
        boxEnabled = box->isEnabled();
        modal = QApplication::activeModalWidget();
        ClickOk(box);
    });
    ui::ShowFailure(calc::EOverflow());

    QVERIFY(watch.Seen());
    QVERIFY(!mainEnabled);
    QVERIFY(!otherEnabled);
    QVERIFY(boxEnabled);
    QVERIFY(modal != &main.window);
    QVERIFY(main.window.isEnabled());
    QVERIFY(other.isEnabled());
    QVERIFY(hidden.isEnabled());
    QVERIFY(hidden.isHidden());
    QVERIFY(!alreadyDisabled.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
    // The user goes on typing where he was.
    QTRY_COMPARE(QApplication::focusWidget(), main.second);
    QTest::keyClicks(QApplication::focusWidget(), "12");
    QCOMPARE(main.second->text(), QStringLiteral("12"));
}

void tst_failure_display::windowDestroyedWhileUp() {
    MainWindow main;
    auto* other = new QWidget;
    other->resize(100, 100);
    other->show();
    ShowMain(main);

    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        delete other;
        ClickOk(box);
    });
    ui::ShowFailure(calc::EOverflow());

    QVERIFY(watch.Seen());
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_failure_display::delayFailingWhileUpStacksSecondBox() {
    MainWindow main;
    ShowMain(main);

    // A delay armed before the first failure, expiring while its box is up.
    QTimer delay;
    delay.setSingleShot(true);
    delay.setInterval(50);
    int delayRuns = 0;
    connect(&delay, &QTimer::timeout, this, [&] {
        ui::RunHandler([&] {
            ++delayRuns;
            throw calc::EConvertError("x");
        });
    });

    QPointer<QWidget> firstBox;
    QPointer<QWidget> secondBox;
    BoxSeen first;
    BoxSeen second;
    bool firstEnabledUnderSecond = true;
    bool firstEnabledAgain = false;
    bool firstActiveAgain = false;
    std::unique_ptr<ModalWatch> secondWatch;
    std::unique_ptr<ModalWatch> backToFirst;

    ModalWatch firstWatch(IsFailureBox, [&](QWidget* box) {
        firstBox = box;
        first = Look(box, &main.window);
        secondWatch = std::make_unique<ModalWatch>(
            [&](QWidget* w) { return IsFailureBox(w) && w != firstBox; },
            [&](QWidget* box2) {
                secondBox = box2;
                second = Look(box2, &main.window);
                firstEnabledUnderSecond = firstBox && firstBox->isEnabled();
                // Back on the first once the second has gone for good.
                backToFirst = std::make_unique<ModalWatch>(
                    [&](QWidget* w) { return w == firstBox && !secondBox; },
                    [&](QWidget* box1) {
                        firstActiveAgain = QTest::qWaitFor(
                            [&] { return QApplication::activeWindow() == box1; }, 2000);
                        firstEnabledAgain = box1->isEnabled();
                        ClickOk(box1);
                    });
                ClickOk(box2);
            });
        delay.start();
    });
    ui::RunHandler([] { throw calc::EZeroDivide(); });

    QVERIFY(firstWatch.Seen());
    QVERIFY(secondWatch && secondWatch->Seen());
    QVERIFY(backToFirst && backToFirst->Seen());
    QVERIFY(!secondWatch->TimedOut());
    QVERIFY(!backToFirst->TimedOut());
    QCOMPARE(delayRuns, 1);
    QCOMPARE(first.text, QStringLiteral("Floating point division by zero."));
    QCOMPARE(second.text, QStringLiteral("'x' is not a valid floating point value."));
    QCOMPARE(second.title, kTitle);
    QCOMPARE(second.icon, QMessageBox::Critical);
    QCOMPARE(second.buttons, 1);
    QVERIFY(second.enabled);
    QVERIFY(!second.mainEnabled);
    QVERIFY(!firstEnabledUnderSecond);
    QVERIFY(firstEnabledAgain);
    QVERIFY(firstActiveAgain);
    QVERIFY(firstBox.isNull());
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
}

void tst_failure_display::scopeGivesWindowsBackWhenBodyFails() {
    MainWindow main;
    ShowMain(main);
    main.second->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), main.second);

    bool disabledInside = false;
    try {
        const ui::ModalScope scope;
        disabledInside = !main.window.isEnabled();
        throw std::runtime_error("the box could not be made");
    } catch (const std::runtime_error&) {
    }

    QVERIFY(disabledInside);
    QVERIFY(main.window.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &main.window);
    QTRY_COMPARE(QApplication::focusWidget(), main.second);
}

void tst_failure_display::boxOnMonitorOfActiveWindow_data() {
    QTest::addColumn<int>("screen");
    QTest::newRow("main on monitor 0") << 0;
    if (test::HasSecondMonitor())
        QTest::newRow("main on monitor 1") << 1;
}

void tst_failure_display::boxOnMonitorOfActiveWindow() {
    QFETCH(int, screen);
    const QList<QScreen*> screens = QGuiApplication::screens();
    const QRect area = screens[screen]->geometry();

    MainWindow main;
    main.window.move(area.topLeft() + QPoint(10, 10));
    ShowMain(main);
    QCOMPARE(main.window.screen(), screens[screen]);

    BoxSeen seen;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        seen = Look(box, &main.window);
        ClickOk(box);
    });
    ui::ShowFailure(calc::EOverflow());

    QVERIFY(watch.Seen());
    QVERIFY(area.contains(seen.frame));
    QVERIFY(CentredIn(seen.frame, seen.client, area));
}

void tst_failure_display::boxOnPrimaryMonitorWithoutActiveWindow() {
    QTRY_VERIFY(QApplication::activeWindow() == nullptr);
    const QRect area = QGuiApplication::primaryScreen()->geometry();

    BoxSeen seen;
    ModalWatch watch(IsFailureBox, [&](QWidget* box) {
        seen = Look(box, nullptr);
        ClickOk(box);
    });
    ui::ShowFailure(calc::EOverflow());

    QVERIFY(watch.Seen());
    QVERIFY(area.contains(seen.frame));
    QVERIFY(CentredIn(seen.frame, seen.client, area));
}

QTEST_MAIN(tst_failure_display)
#include "tst_failure_display.moc"
