// The built program on a real X server with a window manager (Xvfb and
// openbox), driven with real key presses and pointer clicks (xdotool, through
// the XTEST extension): the typical run through the open lists, typing with
// completion, and the failure boxes (their caption and text, the main window
// shut out while one is up), each closed with Enter, after which the window
// takes input again.
//
// What the window shows is read on the accessibility bus (AT-SPI), as a screen
// reader reads it, and the windows and the input focus from the X server: the
// test reads without clicking, focusing or selecting anything. Every key is
// sent only once the window shows the state that the key needs (the window
// and the box have the focus, the text is there and selected). Where the
// program itself waits half a second, a reading answered sooner than that must
// not show the delayed work yet, and the work must then come.
//
// Run under scripts/x_session.sh --wm --bus (X server, window manager, session
// bus). The program runs under LC_ALL=C.UTF-8 (decimal mark "."), or under
// the locale that BW_SMOKE_LOCALE names (ru_RU.UTF-8: decimal mark ",").

#include "at_spi.h"
#include "x_display.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

// The longest wait for something that the program shows (a loaded machine,
// a sanitizer build).
constexpr int kSeenMs = 15000;
// The program's delays, and how soon a reading cannot show their work yet:
// a delay starts when the program handles the key or click, which is after
// the test began to send it.
constexpr int kDelayMs = 500;
constexpr int kTooSoonMs = kDelayMs - 20;
// Where nothing shows that a delay has run, its work is taken as done this
// long after the key or click.
constexpr int kPastMs = 3 * kDelayMs;

// A control: found by the caption of its label (or a button by its own
// name), placed in the window's client coordinates.
struct Control {
    QString caption;
    QRect place;
    Accessible box;  // the combo box, edit box or button
    Accessible text; // its text: the edit box itself, the line of a combo box
};

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

class TestSmokeRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void typicalRun();
    void completion();
    void failureBoxClosedWithEnter();
    void everyFailureShowsOneBox_data();
    void everyFailureShowsOneBox();
    void caretBackAfterFailureBox();
    void caretBackAfterGreeting();
    void arrowKeysInOpenList();

private:
    QString Xdo(const QStringList& arguments);
    void ClickAt(const QPoint& onScreen);
    void Keys(const QStringList& keys, int delayMs = 30);
    void Type(const QString& text, int delayMs = 30);

    bool FindControls();
    QPoint OnScreen(const Control& control, const QPoint& inControl) const;
    QString Read(const Control& control);
    bool WaitForText(const Control& control, const QString& expected, int timeoutMs = kSeenMs);
    bool WaitForSelection(const Control& control, Accessible::Range range);
    bool WindowTakesInput();
    bool HasFocus(const Control& control);
    bool Focus(const Control& control);
    bool SelectAll(const Control& control);
    bool TypeInto(const Control& control, const QString& text);
    bool Press(const Control& button, QElapsedTimer* clock = nullptr);
    bool NotYet(const Control& control, const QString& delayed, const QElapsedTimer& since);
    bool FirstThen(const Control& control, const QString& first, const QString& delayed,
                   const QElapsedTimer& since);
    void WaitPast(const QElapsedTimer& since, int ms);
    bool ChooseFromList(const Control& control, const QString& entry, QElapsedTimer& clock);
    QVector<unsigned long> TitledWindows();
    Accessible Box(AtspiRole role);
    bool WaitForBox(const QString& text, AtspiRole role = ATSPI_ROLE_ALERT);
    bool CloseBoxWithEnter();

    QProcess program_;
    QString xdotool_;
    QTemporaryDir opener_; // the program's xdg-open: notes the address it was given
    QProcessEnvironment environment_;
    std::unique_ptr<XDisplay> x_;
    unsigned long main_ = 0;    // the main window on the X server
    unsigned long box_ = 0;     // the failure box that is up
    Accessible application_;
    Accessible window_;         // the main window on the bus
    QString lastText_;          // the last text read, for the failure messages
    QChar mark_;                // the decimal mark of the program's locale
    // A number text as the program writes it.
    QString Local(const char* number) const {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), mark_);
    }

    Control comboBox1_{QStringLiteral("Высота, hб, мм"), QRect(184, 24, 81, 21), {}, {}};
    Control comboBox2_{QStringLiteral("Ширина, bб, мм"), QRect(184, 56, 81, 21), {}, {}};
    Control comboBox3_{QStringLiteral("Плотность, p, кг/м3"), QRect(184, 88, 81, 21), {}, {}};
    Control comboBox4_{QStringLiteral("Коэф по нагр, Yf"), QRect(184, 120, 81, 21), {}, {}};
    Control comboBox5_{QStringLiteral("Шаг, Sб, мм"), QRect(184, 152, 81, 21), {}, {}};
    Control button1_{QStringLiteral("Расчет"), QRect(184, 184, 97, 25), {}, {}};
    Control edit1_{QStringLiteral("Вес обрешетки, g1, кг/м2"), QRect(200, 216, 81, 21), {}, {}};
    Control comboBox6_{QStringLiteral("Угол кровли"), QRect(200, 256, 81, 21), {}, {}};
    Control edit2_{QStringLiteral("Вес обрешетки в плане, g, кг/м2"), QRect(200, 288, 81, 21), {}, {}};
    Control speedButton1_{QStringLiteral("Velmor"), QRect(120, 328, 81, 25), {}, {}};
    QVector<Control*> Controls() {
        return {&comboBox1_, &comboBox2_, &comboBox3_, &comboBox4_, &comboBox5_,
                &button1_,   &edit1_,     &comboBox6_, &edit2_,     &speedButton1_};
    }
};

void TestSmokeRun::initTestCase() {
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xdotool_.isEmpty(), "xdotool is needed (scripts/setup.sh installs it)");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY") &&
                 !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
             "no X server or session bus: run under scripts/x_session.sh --wm --bus");
    x_ = std::make_unique<XDisplay>(qgetenv("DISPLAY"));
    QVERIFY(x_->IsOpen());
    QVERIFY2(Accessible::Connect(), "the accessibility bus cannot be reached");

    environment_ = QProcessEnvironment::systemEnvironment();
    const QString locale = qEnvironmentVariable("BW_SMOKE_LOCALE", QStringLiteral("C.UTF-8"));
    environment_.insert("LC_ALL", locale);
    mark_ = locale.startsWith(QLatin1String("C.")) ? QChar('.')
                                                   : QLocale(locale.section('.', 0, 0)).decimalPoint().front();
    environment_.remove("QT_QPA_PLATFORM");
    environment_.remove("WAYLAND_DISPLAY");
    // The program publishes its window on the accessibility bus although no
    // screen reader has asked the desktop for it.
    environment_.insert("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // The site button hands its address to xdg-open: here one that only notes it.
    QVERIFY(opener_.isValid());
    QFile opener(opener_.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.address\"\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment_.insert("PATH", opener_.path() + ':' + environment_.value("PATH"));

    program_.setProcessEnvironment(environment_);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QStringLiteral(BW_PROGRAM), {});
    QVERIFY(program_.waitForStarted(kSeenMs));

    QVector<XWindowInfo> windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = x_->MappedWindows(kTitle)).isEmpty(), 2 * kSeenMs);
    QCOMPARE(windows.size(), 1);
    main_ = windows.front().id;
    // The window manager has given it the focus.
    QTRY_COMPARE_WITH_TIMEOUT(x_->FocusedWindow(), main_, kSeenMs);

    QTRY_VERIFY_WITH_TIMEOUT((application_ = Accessible::Application(program_.processId())).IsValid(),
                             kSeenMs);
    QTRY_VERIFY_WITH_TIMEOUT(FindControls(), kSeenMs);
    // Each control where the window's layout puts it, in the window that the
    // window manager has placed.
    QTRY_COMPARE_WITH_TIMEOUT(window_.Extents().topLeft(),
                              x_->MappedWindows(kTitle).value(0).geometry.topLeft(), kSeenMs);
    const QPoint client = window_.Extents().topLeft();
    for (const Control* control : Controls())
        QCOMPARE(control->box.Extents().translated(-client), control->place);
    // The focus starts in the first entry.
    QTRY_VERIFY_WITH_TIMEOUT(window_.Has(ATSPI_STATE_ACTIVE) && HasFocus(comboBox1_), kSeenMs);
}

void TestSmokeRun::cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning && main_ != 0) {
        // A box left up by a failed check is closed first.
        for (int i = 0; i < 3 && TitledWindows().size() > 1; ++i) {
            Keys({"Escape"});
            QTest::qWait(200);
        }
        x_->RequestClose(main_);
        const bool finished = program_.waitForFinished(kSeenMs);
        Stop(program_);
        QVERIFY(finished);
        QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_.exitCode(), 0);
        return;
    }
    Stop(program_);
}

QString TestSmokeRun::Xdo(const QStringList& arguments) {
    QProcess tool;
    tool.start(xdotool_, arguments);
    if (!tool.waitForFinished(kSeenMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void TestSmokeRun::ClickAt(const QPoint& onScreen) {
    Xdo({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "sleep", "0.05",
         "click", "1"});
}

void TestSmokeRun::Keys(const QStringList& keys, int delayMs) {
    Xdo(QStringList{"key", "--delay", QString::number(delayMs)} + keys);
}

void TestSmokeRun::Type(const QString& text, int delayMs) {
    Xdo({"type", "--delay", QString::number(delayMs), text});
}

// The main window on the bus and each control in it, by its caption.
bool TestSmokeRun::FindControls() {
    window_ = {};
    for (const Accessible& top : application_.Children())
        if (top.Name() == kTitle && top.Role() != ATSPI_ROLE_ALERT)
            window_ = top;
    QVector<Accessible> pending{window_};
    for (Control* control : Controls())
        control->box = control->text = {};
    while (!pending.isEmpty()) {
        const Accessible object = pending.takeLast();
        const AtspiRole role = object.Role();
        for (Control* control : Controls()) {
            const bool named = role == ATSPI_ROLE_PUSH_BUTTON ? object.Name() == control->caption
                                                              : object.LabelledBy() == control->caption;
            if (!named || control->box.IsValid())
                continue;
            control->box = object;
            if (role == ATSPI_ROLE_TEXT)
                control->text = object;
            else if (role == ATSPI_ROLE_COMBO_BOX)
                for (const Accessible& child : object.Children())
                    if (child.Role() == ATSPI_ROLE_TEXT)
                        control->text = child;
        }
        // A combo box holds its list and its line; nothing more to look for there.
        if (role != ATSPI_ROLE_COMBO_BOX)
            pending += object.Children();
    }
    for (const Control* control : Controls())
        if (!control->box.IsValid() ||
            (control != &button1_ && control != &speedButton1_ && !control->text.IsValid()))
            return false;
    return true;
}

QPoint TestSmokeRun::OnScreen(const Control& control, const QPoint& inControl) const {
    return control.box.Extents().topLeft() + inControl;
}

QString TestSmokeRun::Read(const Control& control) {
    lastText_ = control.text.Text().value_or(QStringLiteral("(no text)"));
    return lastText_;
}

bool TestSmokeRun::WaitForText(const Control& control, const QString& expected, int timeoutMs) {
    return QTest::qWaitFor([&] { return Read(control) == expected; }, timeoutMs);
}

bool TestSmokeRun::WaitForSelection(const Control& control, Accessible::Range range) {
    return QTest::qWaitFor([&] { return control.text.Selection() == range; }, kSeenMs);
}

// The main window is up, enabled, active and has the X input focus.
bool TestSmokeRun::WindowTakesInput() {
    return x_->FocusedWindow() == main_ && window_.Has(ATSPI_STATE_ACTIVE) &&
           window_.Has(ATSPI_STATE_SENSITIVE);
}

bool TestSmokeRun::HasFocus(const Control& control) {
    return (control.text.IsValid() ? control.text : control.box).Has(ATSPI_STATE_FOCUSED);
}

// Clicks into the text of the control and waits until it has the focus.
bool TestSmokeRun::Focus(const Control& control) {
    if (!QTest::qWaitFor([&] { return WindowTakesInput(); }, kSeenMs))
        return false;
    // Inside the text, clear of a combo box's arrow.
    ClickAt(OnScreen(control, QPoint(20, control.place.height() / 2)));
    return QTest::qWaitFor([&] { return WindowTakesInput() && HasFocus(control); }, kSeenMs);
}

bool TestSmokeRun::SelectAll(const Control& control) {
    Keys({"ctrl+a"});
    return WaitForSelection(control, {0, int(Read(control).size())});
}

// Replaces the whole text of the box by `text`, typed key by key.
bool TestSmokeRun::TypeInto(const Control& control, const QString& text) {
    if (!Focus(control) || !SelectAll(control))
        return false;
    if (text.isEmpty())
        Keys({"BackSpace"});
    else
        Type(text);
    return true;
}

// Clicks the button once the window takes input; `clock`, when given, starts
// just before the click.
bool TestSmokeRun::Press(const Control& button, QElapsedTimer* clock) {
    if (!QTest::qWaitFor([&] { return WindowTakesInput(); }, kSeenMs))
        return false;
    if (clock != nullptr)
        clock->start();
    ClickAt(OnScreen(button, button.place.center() - button.place.topLeft()));
    return true;
}

// The work of a delay that the key or click begun at `since` started: a
// reading answered before the delay can have run must not show it.
bool TestSmokeRun::NotYet(const Control& control, const QString& delayed, const QElapsedTimer& since) {
    const QString text = Read(control);
    const qint64 answered = since.elapsed();
    if (answered < kTooSoonMs)
        return text != delayed;
    qInfo("read %lld ms after the action, too late to see the delay still waiting", answered);
    return true;
}

// The control shows `first` at once and `delayed` after the delay that
// `since` started: every reading answered sooner than the delay can have run
// shows the text from before or `first`, and `delayed` comes.
bool TestSmokeRun::FirstThen(const Control& control, const QString& first, const QString& delayed,
                             const QElapsedTimer& since) {
    bool early = true;
    const bool seen = QTest::qWaitFor(
        [&] {
            const QString text = Read(control);
            if (first != delayed && text == delayed && since.elapsed() < kTooSoonMs)
                early = false;
            return text == first || text == delayed;
        },
        kSeenMs);
    return seen && early && WaitForText(control, delayed);
}

// For delays whose work shows nothing.
void TestSmokeRun::WaitPast(const QElapsedTimer& since, int ms) {
    if (since.elapsed() < ms)
        QTest::qWait(int(ms - since.elapsed()));
}

// Opens the list with a click on the box's arrow and clicks `entry` in it;
// `clock` starts just before that click. True once the list has closed.
bool TestSmokeRun::ChooseFromList(const Control& control, const QString& entry, QElapsedTimer& clock) {
    if (!QTest::qWaitFor([&] { return WindowTakesInput(); }, kSeenMs))
        return false;
    ClickAt(OnScreen(control, QPoint(control.place.width() - 8, control.place.height() / 2)));
    Accessible list;
    const bool open = QTest::qWaitFor(
        [&] {
            if (!control.box.Has(ATSPI_STATE_EXPANDED))
                return false;
            for (const Accessible& child : control.box.Children())
                if (child.Role() == ATSPI_ROLE_LIST && child.Has(ATSPI_STATE_SHOWING))
                    list = child;
            return list.IsValid() && !list.Extents().isEmpty();
        },
        kSeenMs);
    if (!open)
        return false;
    // The list opens at the box's left edge, at least as wide as the box.
    const QRect box = control.box.Extents(), area = list.Extents();
    if (qAbs(area.left() - box.left()) > 4 || area.width() < box.width() - 4) {
        qWarning() << "the list is at" << area << "for the box at" << box;
        return false;
    }
    QRect item;
    for (const Accessible& child : list.Children())
        if (child.Name() == entry)
            item = child.Extents();
    if (!area.contains(item)) {
        qWarning() << "no entry" << entry << "in the open list";
        return false;
    }
    clock.start();
    ClickAt(item.center());
    return QTest::qWaitFor([&] { return !control.box.Has(ATSPI_STATE_EXPANDED); }, kSeenMs);
}

QVector<unsigned long> TestSmokeRun::TitledWindows() {
    QVector<unsigned long> ids;
    for (const XWindowInfo& window : x_->MappedWindows(kTitle))
        ids << window.id;
    return ids;
}

// The failure box (an alert) or the greeting (a dialog) on the bus.
Accessible TestSmokeRun::Box(AtspiRole role) {
    for (const Accessible& top : application_.Children())
        if (top.Role() == role && top.Has(ATSPI_STATE_SHOWING))
            return top;
    return {};
}

// One box, titled as the application, with `text`, has the focus and shuts
// out the main window.
bool TestSmokeRun::WaitForBox(const QString& text, AtspiRole role) {
    QVector<unsigned long> titled;
    if (!QTest::qWaitFor([&] { return (titled = TitledWindows()).size() >= 2; }, kSeenMs))
        return false;
    titled.removeAll(main_);
    if (titled.size() != 1) {
        qWarning("%d boxes", int(titled.size()));
        return false;
    }
    box_ = titled.front();
    QString shown;
    const bool up = QTest::qWaitFor(
        [&] {
            const Accessible box = Box(role);
            shown.clear();
            for (const Accessible& child : box.Children())
                if (child.Role() == ATSPI_ROLE_LABEL)
                    shown += child.Name();
            return x_->FocusedWindow() == box_ && box.Has(ATSPI_STATE_ACTIVE) && shown == text &&
                   !window_.Has(ATSPI_STATE_SENSITIVE);
        },
        kSeenMs);
    if (!up)
        qWarning() << "the box shows" << shown;
    return up;
}

bool TestSmokeRun::CloseBoxWithEnter() {
    Keys({"Return"});
    return QTest::qWaitFor(
        [&] {
            return !TitledWindows().contains(box_) && !Box(ATSPI_ROLE_ALERT).IsValid() &&
                   !Box(ATSPI_ROLE_DIALOG).IsValid() && WindowTakesInput() &&
                   TitledWindows() == QVector<unsigned long>{main_};
        },
        kSeenMs);
}

void TestSmokeRun::typicalRun() {
    // 1, 2: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    QVERIFY2(WaitForText(edit2_, "0"), qPrintable(lastText_));
    QElapsedTimer clock;
    QVERIFY(Press(button1_, &clock));
    QVERIFY2(WaitForText(edit1_, Local("5.0")), qPrintable(lastText_));
    QVERIFY2(NotYet(edit2_, Local("5.8"), clock), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("5.8")), qPrintable(lastText_));

    // 3, 4: "45" from the open list; 5.0 / 0.707 = 7.072…
    QVERIFY(ChooseFromList(comboBox6_, "45", clock));
    QVERIFY2(WaitForText(comboBox6_, "45"), qPrintable(lastText_));
    QVERIFY2(NotYet(edit2_, Local("7.1"), clock), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("7.1")), qPrintable(lastText_));

    // 5, 6: "1.3" from the list, rewritten in the locale's form half a second later.
    QVERIFY(ChooseFromList(comboBox4_, "1.3", clock));
    QVERIFY2(FirstThen(comboBox4_, "1.3", Local("1.3"), clock), qPrintable(lastText_));
    WaitPast(clock, kPastMs);

    // 7, 8: g1 = 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…, g = 5.9 / 0.707 = 8.345…
    QVERIFY(Press(button1_, &clock));
    QVERIFY2(WaitForText(edit1_, Local("5.9")), qPrintable(lastText_));
    QVERIFY2(NotYet(edit2_, Local("8.3"), clock), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("8.3")), qPrintable(lastText_));
}

void TestSmokeRun::completion() {
    // The angle box: "4" completes to "40" with the "0" selected; 5.9 / 0.766 = 7.702…
    QVERIFY(Focus(comboBox6_));
    QVERIFY(SelectAll(comboBox6_));
    QElapsedTimer clock;
    clock.start();
    Keys({"4"});
    QVERIFY2(WaitForText(comboBox6_, "40"), qPrintable(lastText_));
    QVERIFY(WaitForSelection(comboBox6_, {1, 2}));
    QVERIFY2(NotYet(edit2_, Local("7.7"), clock), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("7.7")), qPrintable(lastText_));
    // "2" replaces the selected "0".
    Keys({"2"});
    QVERIFY2(WaitForText(comboBox6_, "42"), qPrintable(lastText_));

    // The spacing box: "1" -> "1000" with "000" selected, then "5" -> "1500".
    QVERIFY(Focus(comboBox5_));
    QVERIFY(SelectAll(comboBox5_));
    Keys({"1"});
    QVERIFY2(WaitForText(comboBox5_, "1000"), qPrintable(lastText_));
    QVERIFY(WaitForSelection(comboBox5_, {1, 4}));
    Keys({"5"});
    QVERIFY2(WaitForText(comboBox5_, "1500"), qPrintable(lastText_));

    // The load-factor box: "1" -> "1.1", in the locale's form half a second
    // later; "1" then Backspace at once -> "1", which stays after the half
    // second and is what "Расчет" uses.
    QVERIFY(Focus(comboBox4_));
    QVERIFY(SelectAll(comboBox4_));
    clock.start();
    Keys({"1"});
    QVERIFY2(FirstThen(comboBox4_, "1.1", Local("1.1"), clock), qPrintable(lastText_));
    WaitPast(clock, kPastMs);
    QVERIFY(SelectAll(comboBox4_));
    clock.start();
    Keys({"1", "BackSpace"}, 0);
    QVERIFY2(WaitForText(comboBox4_, "1"), qPrintable(lastText_));
    WaitPast(clock, kPastMs);
    QCOMPARE(Read(comboBox4_), QStringLiteral("1"));
    // g1 = 0.032 · 0.1 · 500 · 1 / 1.5 = 1.066…, g = 1.1 / 0.766 = 1.436…
    QVERIFY(Press(button1_));
    QVERIFY2(WaitForText(edit1_, Local("1.1")), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("1.4")), qPrintable(lastText_));
    if (mark_ != QLatin1Char(','))
        return;

    // "1,15" typed without a pause: the "," replaces the completed ".1", and
    // the text stays. g1 = 0.032 · 0.1 · 500 · 1.15 / 1.5 = 1.226…
    QVERIFY(Focus(comboBox4_));
    QVERIFY(SelectAll(comboBox4_));
    clock.start();
    Type(QStringLiteral("1,15"), 0);
    QVERIFY2(WaitForText(comboBox4_, "1,15"), qPrintable(lastText_));
    WaitPast(clock, kPastMs);
    QCOMPARE(Read(comboBox4_), QStringLiteral("1,15"));
    QVERIFY(Press(button1_));
    QVERIFY2(WaitForText(edit1_, "1,2"), qPrintable(lastText_));
}

void TestSmokeRun::failureBoxClosedWithEnter() {
    QVERIFY(TypeInto(comboBox1_, "abc"));
    QVERIFY2(WaitForText(comboBox1_, "abc"), qPrintable(lastText_));

    QVERIFY(Press(button1_));
    QVERIFY(WaitForBox("'abc' is not a valid floating point value."));
    // The main window takes no input while the box is up: a click on
    // "Расчет" neither closes the box nor opens a second one.
    ClickAt(OnScreen(button1_, button1_.place.center() - button1_.place.topLeft()));
    QTest::qWait(300);
    QCOMPARE(TitledWindows().size(), 2);
    QVERIFY(x_->FocusedWindow() == box_ && Box(ATSPI_ROLE_ALERT).Has(ATSPI_STATE_ACTIVE));

    QVERIFY(CloseBoxWithEnter());
    const bool comma = mark_ == QLatin1Char(',');
    QVERIFY2(WaitForText(edit1_, comma ? "1,2" : "1.1"), qPrintable(lastText_)); // kept

    // The window takes input again: hб "40" (completed from "4"), and
    // g1 = 0.04 · 0.1 · 500 · 1 / 1.5 = 1.333… (with 1.15: 1.533…)
    QVERIFY(TypeInto(comboBox1_, "4"));
    QVERIFY2(WaitForText(comboBox1_, "40"), qPrintable(lastText_));
    QVERIFY(Press(button1_));
    QVERIFY2(WaitForText(edit1_, comma ? "1,5" : "1.3"), qPrintable(lastText_));
}

void TestSmokeRun::everyFailureShowsOneBox_data() {
    QTest::addColumn<QStringList>("entries"); // "box=text"; the others as left before
    QTest::addColumn<QString>("shown");
    QTest::addRow("hб ''") << QStringList{"1="} << "'' is not a valid floating point value.";
    QTest::addRow("hб 'abc', Sб 'xyz'")
        << QStringList{"1=abc", "5=xyz"} << "'abc' is not a valid floating point value.";
    QTest::addRow("Sб '0'") << QStringList{"5=0"} << "Floating point division by zero.";
    QTest::addRow("hб '0', Sб '0'") << QStringList{"1=0", "5=0"} << "Invalid floating point operation.";
    QTest::addRow("p '1e309'") << QStringList{"3=1e309"} << "Floating point overflow.";
    QTest::addRow("hб '1e312'") << QStringList{"1=1e312"} << "Floating point overflow.";
    QTest::addRow("hб '1e300', bб '1e300'")
        << QStringList{"1=1e300", "2=1e300"} << "Floating point overflow.";
}

// Each failure of "Расчет": one box with the application title and the
// failure's text, closed with Enter, and the window given the focus back.
// The boxes come from real key presses here; the window suites check the
// rest of what each failure leaves behind.
void TestSmokeRun::everyFailureShowsOneBox() {
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    if (mark_ != QLatin1Char('.'))
        QSKIP("the failures are the same under either mark");
    const QMap<QString, Control*> boxes = {
        {"1", &comboBox1_}, {"2", &comboBox2_}, {"3", &comboBox3_}, {"5", &comboBox5_}};
    for (const QString& entry : entries) {
        const Control& control = *boxes.value(entry.section('=', 0, 0));
        const QString text = entry.section('=', 1);
        QVERIFY(TypeInto(control, text));
        QVERIFY2(WaitForText(control, text), qPrintable(lastText_));
    }
    QVERIFY(Press(button1_));
    QVERIFY(WaitForBox(shown));
    QVERIFY(CloseBoxWithEnter());

    // The entries back as the earlier steps left them (hб 40, bб 100,
    // p 500, Sб 1500), each completed from its first digits.
    const QMap<QString, QStringList> restore = {
        {"1", {"4", "40"}}, {"2", {"1", "100"}}, {"3", {"5", "500"}}, {"5", {"15", "1500"}}};
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        QVERIFY(TypeInto(*boxes.value(name), restore.value(name).front()));
        QVERIFY2(WaitForText(*boxes.value(name), restore.value(name).back()), qPrintable(lastText_));
    }
    // g1 = 0.04 · 0.1 · 500 · 1 / 1.5 = 1.333…
    QVERIFY(Press(button1_));
    QVERIFY2(WaitForText(edit1_, "1.3"), qPrintable(lastText_));
}

// After a failure box the angle box has its caret and selection back: with
// the "0" of the completed "40" selected before the box, "5" gives "45".
void TestSmokeRun::caretBackAfterFailureBox() {
    // First a g that shows no delay left running: Edit1 "10", "3" -> "30",
    // 10 / 0.866 = 11.547…
    QVERIFY(TypeInto(edit1_, "10"));
    QVERIFY2(WaitForText(edit1_, "10"), qPrintable(lastText_));
    QVERIFY(Focus(comboBox6_));
    QVERIFY(SelectAll(comboBox6_));
    Keys({"3"});
    QVERIFY2(WaitForText(comboBox6_, "30"), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("11.5")), qPrintable(lastText_));

    // "abc" in Edit1: the next g fails, half a second after the angle changes.
    QVERIFY(TypeInto(edit1_, "abc"));
    QVERIFY2(WaitForText(edit1_, "abc"), qPrintable(lastText_));
    const QString g = Read(edit2_);
    QVERIFY(Focus(comboBox6_));
    QVERIFY(SelectAll(comboBox6_));
    Keys({"4"});
    QVERIFY2(WaitForText(comboBox6_, "40"), qPrintable(lastText_));
    QVERIFY(WaitForSelection(comboBox6_, {1, 2}));
    QVERIFY(WaitForBox("'abc' is not a valid floating point value."));
    QVERIFY(CloseBoxWithEnter());
    QCOMPARE(Read(edit2_), g); // kept
    QTRY_VERIFY_WITH_TIMEOUT(HasFocus(comboBox6_), kSeenMs);
    QVERIFY(WaitForSelection(comboBox6_, {1, 2}));
    Keys({"5"});
    QVERIFY2(WaitForText(comboBox6_, "45"), qPrintable(lastText_));
    // The new angle fails the same way; then Edit1 holds a number again.
    QVERIFY(WaitForBox("'abc' is not a valid floating point value."));
    QVERIFY(CloseBoxWithEnter());
    QVERIFY(TypeInto(edit1_, "10"));
    QVERIFY2(WaitForText(edit1_, "10"), qPrintable(lastText_));
}

// After the greeting of the site button, the same: the spacing box's "1"
// completed to "1000", then "5" gives "1500". The address went to xdg-open.
void TestSmokeRun::caretBackAfterGreeting() {
    QVERIFY(Focus(comboBox5_));
    QVERIFY(SelectAll(comboBox5_));
    Keys({"1"});
    QVERIFY2(WaitForText(comboBox5_, "1000"), qPrintable(lastText_));
    QVERIFY(WaitForSelection(comboBox5_, {1, 4}));
    QVERIFY(Press(speedButton1_));
    QVERIFY(WaitForBox(QStringLiteral("Приглашаю к себе."), ATSPI_ROLE_DIALOG));
    QVERIFY(CloseBoxWithEnter());
    const auto noted = [this] {
        QFile address(opener_.filePath("xdg-open.address"));
        return address.open(QIODevice::ReadOnly) ? address.readAll() : QByteArray();
    };
    QTRY_COMPARE_WITH_TIMEOUT(noted(), QByteArray(BW_SITE_ADDRESS), kSeenMs);
    QTRY_VERIFY_WITH_TIMEOUT(HasFocus(comboBox5_), kSeenMs);
    QVERIFY(WaitForSelection(comboBox5_, {1, 4}));
    Keys({"5"});
    QVERIFY2(WaitForText(comboBox5_, "1500"), qPrintable(lastText_));
}

// In the open angle list Down chooses the next entry at once, g follows half a
// second later, and the list stays open; Escape closes it, keeping the step.
// Edit1 "20", so that the first g differs from the one shown before, and no
// delay is left running when the list opens: 20 / 0.866 = 23.094…,
// 20 / 0.819 = 24.420…, 20 / 0.766 = 26.109…
void TestSmokeRun::arrowKeysInOpenList() {
    QVERIFY(TypeInto(edit1_, "20"));
    QVERIFY2(WaitForText(edit1_, "20"), qPrintable(lastText_));
    QVERIFY(Focus(comboBox6_));
    QVERIFY(SelectAll(comboBox6_));
    Keys({"3"});
    QVERIFY2(WaitForText(comboBox6_, "30"), qPrintable(lastText_));
    QVERIFY2(WaitForText(edit2_, Local("23.1")), qPrintable(lastText_));

    Keys({"alt+Down"});
    Accessible list;
    QTRY_VERIFY_WITH_TIMEOUT(comboBox6_.box.Has(ATSPI_STATE_EXPANDED) &&
                                 (list = comboBox6_.box.Children().value(0)).Has(ATSPI_STATE_FOCUSED),
                             kSeenMs);
    const struct {
        const char* angle;
        const char* g;
    } steps[] = {{"35", "24.4"}, {"40", "26.1"}};
    for (const auto& step : steps) {
        QElapsedTimer clock;
        clock.start();
        Keys({"Down"});
        QVERIFY2(WaitForText(comboBox6_, step.angle), qPrintable(lastText_));
        QVERIFY2(NotYet(edit2_, Local(step.g), clock), qPrintable(lastText_));
        QVERIFY(comboBox6_.box.Has(ATSPI_STATE_EXPANDED));
        QVERIFY2(WaitForText(edit2_, Local(step.g)), qPrintable(lastText_));
        QVERIFY(comboBox6_.box.Has(ATSPI_STATE_EXPANDED));
    }
    Keys({"Escape"});
    QTRY_VERIFY_WITH_TIMEOUT(!comboBox6_.box.Has(ATSPI_STATE_EXPANDED), kSeenMs);
    QTRY_VERIFY_WITH_TIMEOUT(WindowTakesInput() && HasFocus(comboBox6_), kSeenMs);
    QElapsedTimer clock;
    clock.start();
    WaitPast(clock, kPastMs);
    QCOMPARE(Read(comboBox6_), QStringLiteral("40"));
    QCOMPARE(Read(edit2_), Local("26.1"));
}

QTEST_GUILESS_MAIN(TestSmokeRun)
#include "tst_smoke_run.moc"
