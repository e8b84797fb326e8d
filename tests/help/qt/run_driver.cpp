#include "run_driver.h"

#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QtTest>

const QString RunDriver::kTitle = QStringLiteral("Вес обрешетки");

namespace {

void Stop(QProcess& process) {
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(5000))
        process.kill();
    process.waitForFinished(5000);
}

} // namespace

RunDriver::RunDriver() = default;

RunDriver::~RunDriver() { Stop(program_); }

void RunDriver::Start(const QStringList& arguments) {
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    QVERIFY2(!xdotool_.isEmpty(), "xdotool is needed (scripts/setup.sh installs it)");
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY") &&
                 !qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"),
             "no X server or session bus: run under scripts/x_session.sh --wm --bus");
    if (x_ == nullptr)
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
    QFile::remove(opener_.filePath("xdg-open.address"));
    QFile opener(opener_.filePath("xdg-open"));
    QVERIFY(opener.open(QIODevice::WriteOnly));
    opener.write("#!/bin/sh\nprintf '%s' \"$1\" > \"$0.address\"\n");
    opener.close();
    QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    environment_.insert("PATH", opener_.path() + ':' + environment_.value("PATH"));

    main_ = box_ = 0;
    program_.setProcessEnvironment(environment_);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QStringLiteral(BW_PROGRAM), arguments);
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
    QTRY_VERIFY_WITH_TIMEOUT(window_.Has(ATSPI_STATE_ACTIVE) && HasFocus(comboBox1), kSeenMs);
}

void RunDriver::Finish() {
    if (program_.state() == QProcess::NotRunning || main_ == 0) {
        Stop(program_);
        return;
    }
    // A box left up by a failed check is closed first.
    for (int i = 0; i < 3 && TitledWindows().size() > 1; ++i) {
        const auto up = TitledWindows().size();
        Keys({"Escape"});
        if (!QTest::qWaitFor([&] { return TitledWindows().size() < up; }, kSeenMs))
            qWarning("a box left up did not close with Escape");
    }
    x_->RequestClose(main_);
    const bool finished = program_.waitForFinished(kSeenMs);
    Stop(program_);
    main_ = 0;
    QVERIFY(finished);
    QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program_.exitCode(), 0);
}

QString RunDriver::Local(const char* number) const {
    return QString::fromLatin1(number).replace(QLatin1Char('.'), mark_);
}

QVector<Control*> RunDriver::Controls() {
    return {&comboBox1, &comboBox2, &comboBox3, &comboBox4, &comboBox5,
            &button1,   &edit1,     &comboBox6, &edit2,     &speedButton1};
}

QString RunDriver::Xdo(const QStringList& arguments) {
    QProcess tool;
    tool.start(xdotool_, arguments);
    if (!tool.waitForFinished(kSeenMs)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

void RunDriver::ClickAt(const QPoint& onScreen) {
    Xdo({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "sleep", "0.05",
         "click", "1"});
}

void RunDriver::Keys(const QStringList& keys, int delayMs) {
    Xdo(QStringList{"key", "--delay", QString::number(delayMs)} + keys);
}

void RunDriver::Type(const QString& text, int delayMs) {
    // "--": a text that begins with "-" is typed, not taken for an option.
    Xdo({"type", "--delay", QString::number(delayMs), "--", text});
}

void RunDriver::ClickCentre(const Control& control) {
    ClickAt(OnScreen(control, control.place.center() - control.place.topLeft()));
}

// The main window on the bus and each control in it, by its caption.
bool RunDriver::FindControls() {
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
            (control != &button1 && control != &speedButton1 && !control->text.IsValid()))
            return false;
    return true;
}

QPoint RunDriver::OnScreen(const Control& control, const QPoint& inControl) const {
    return control.box.Extents().topLeft() + inControl;
}

QString RunDriver::Read(const Control& control) {
    return control.text.Text().value_or(QStringLiteral("(no text)"));
}

bool RunDriver::HasFocus(const Control& control) {
    return (control.text.IsValid() ? control.text : control.box).Has(ATSPI_STATE_FOCUSED);
}

bool RunDriver::WindowTakesInput() {
    return x_->FocusedWindow() == main_ && window_.Has(ATSPI_STATE_ACTIVE) &&
           window_.Has(ATSPI_STATE_SENSITIVE);
}

QVector<unsigned long> RunDriver::TitledWindows() {
    QVector<unsigned long> ids;
    for (const XWindowInfo& window : x_->MappedWindows(kTitle))
        ids << window.id;
    return ids;
}

Accessible RunDriver::Box(AtspiRole role) {
    for (const Accessible& top : application_.Children())
        if (top.Role() == role && top.Has(ATSPI_STATE_SHOWING))
            return top;
    return {};
}

QByteArray RunDriver::OpenedAddress() const {
    QFile address(opener_.filePath("xdg-open.address"));
    return address.open(QIODevice::ReadOnly) ? address.readAll() : QByteArray();
}

bool RunDriver::WaitForText(const Control& control, const QString& expected) {
    QString shown;
    if (QTest::qWaitFor([&] { return (shown = Read(control)) == expected; }, kSeenMs))
        return true;
    qWarning() << control.caption << "shows" << shown << "instead of" << expected;
    return false;
}

bool RunDriver::WaitForSelection(const Control& control, Accessible::Range range) {
    std::optional<Accessible::Range> selected;
    if (QTest::qWaitFor([&] { return (selected = control.text.Selection()) == range; }, kSeenMs))
        return true;
    qWarning() << control.caption << "has" << (selected ? selected->start : -1) << "to"
               << (selected ? selected->end : -1) << "selected instead of" << range.start << "to"
               << range.end;
    return false;
}

bool RunDriver::WaitForFocus(const Control& control) {
    if (QTest::qWaitFor([&] { return WindowTakesInput() && HasFocus(control); }, kSeenMs))
        return true;
    qWarning() << control.caption << "has not got the focus in a window that takes input";
    return false;
}

bool RunDriver::WaitForWindowTakesInput() {
    if (QTest::qWaitFor([&] { return WindowTakesInput(); }, kSeenMs))
        return true;
    qWarning("the main window does not take input (focus %lu, main window %lu)", x_->FocusedWindow(),
             main_);
    return false;
}

bool RunDriver::Focus(const Control& control) {
    if (!WaitForWindowTakesInput())
        return false;
    // Inside the text, clear of a combo box's arrow.
    ClickAt(OnScreen(control, QPoint(20, control.place.height() / 2)));
    return WaitForFocus(control);
}

bool RunDriver::SelectAll(const Control& control) {
    Keys({"ctrl+a"});
    return WaitForSelection(control, {0, int(Read(control).size())});
}

bool RunDriver::TypeInto(const Control& control, const QString& text) {
    if (!Focus(control) || !SelectAll(control))
        return false;
    if (text.isEmpty())
        Keys({"BackSpace"});
    else
        Type(text);
    return true;
}

bool RunDriver::Enter(const Control& control, const QString& typed, const QString& shown) {
    return TypeInto(control, typed) && WaitForText(control, shown);
}

bool RunDriver::Press(const Control& button, QElapsedTimer* clock) {
    if (!WaitForWindowTakesInput())
        return false;
    if (clock != nullptr)
        clock->start();
    ClickCentre(button);
    return true;
}

bool RunDriver::NotYet(const Control& control, const QString& delayed, const QElapsedTimer& since) {
    const QString text = Read(control);
    const qint64 answered = since.elapsed();
    if (answered >= kTooSoonMs) {
        qWarning("%s read %lld ms after the action, too late to show that the delay was still waiting",
                 qPrintable(control.caption), answered);
        return false;
    }
    if (text != delayed)
        return true;
    qWarning() << control.caption << "shows" << delayed << answered
               << "ms after the action, before the delay can have run";
    return false;
}

bool RunDriver::FirstThen(const Control& control, const QString& first, const QString& delayed,
                          const QElapsedTimer& since) {
    bool early = true;
    QString shown;
    const bool seen = QTest::qWaitFor(
        [&] {
            shown = Read(control);
            if (first != delayed && shown == delayed && since.elapsed() < kTooSoonMs)
                early = false;
            return shown == first || shown == delayed;
        },
        kSeenMs);
    if (!seen)
        qWarning() << control.caption << "shows" << shown << "instead of" << first << "or" << delayed;
    else if (!early)
        qWarning() << control.caption << "shows" << delayed << "before the delay can have run";
    return seen && early && WaitForText(control, delayed);
}

bool RunDriver::ChooseFromList(const Control& control, const QString& entry, QElapsedTimer& clock) {
    if (!WaitForWindowTakesInput())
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
    if (!open) {
        qWarning() << "the list of" << control.caption << "has not opened";
        return false;
    }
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
    if (QTest::qWaitFor([&] { return !control.box.Has(ATSPI_STATE_EXPANDED); }, kSeenMs))
        return true;
    qWarning() << "the list of" << control.caption << "stays open after the click on" << entry;
    return false;
}

bool RunDriver::WaitForBox(const QString& text, AtspiRole role) {
    QVector<unsigned long> titled;
    if (!QTest::qWaitFor([&] { return (titled = TitledWindows()).size() >= 2; }, kSeenMs)) {
        qWarning() << "no box titled" << kTitle << "has come up to show" << text;
        return false;
    }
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
        qWarning() << "the box shows" << shown << "instead of" << text
                   << "(or has not the focus, or the main window still takes input)";
    return up;
}

bool RunDriver::CloseBoxWithEnter() {
    Keys({"Return"});
    if (QTest::qWaitFor(
            [&] {
                return !TitledWindows().contains(box_) && !Box(ATSPI_ROLE_ALERT).IsValid() &&
                       !Box(ATSPI_ROLE_DIALOG).IsValid() && WindowTakesInput() &&
                       TitledWindows() == QVector<unsigned long>{main_};
            },
            kSeenMs))
        return true;
    qWarning("the box has not closed on Enter, or the main window does not take input after it");
    return false;
}

QString RunDriver::Clipboard() {
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"), {"-o", "-selection", "clipboard"});
    if (!xclip.waitForFinished(kSeenMs))
        return QStringLiteral("(xclip did not answer)");
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

QString RunDriver::CopiedBox(const QString& text) {
    const QString divider = QStringLiteral("---------------------------\n");
    return divider + kTitle + "\n" + divider + text + "\n" + divider + "OK   \n" + divider;
}
