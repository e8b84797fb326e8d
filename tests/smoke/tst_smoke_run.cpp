// The built program on a real X server with a window manager (Xvfb and
// openbox), driven with real key presses and pointer clicks (xdotool, through
// the XTEST extension): the typical run through the open lists, typing with
// completion, and a failure box (its caption, the main window shut out while
// it is up) closed with Enter, after which the window takes input again. The
// texts of the controls are read back as a user could, selected with Ctrl+A
// and copied with Ctrl+C into the CLIPBOARD selection.
//
// The program runs under LC_ALL=C.UTF-8 (decimal mark "."), or under the
// locale that BW_SMOKE_LOCALE names (ru_RU.UTF-8: decimal mark ",").

#include "x_clipboard.h"
#include "x_display.h"

#include <QElapsedTimer>
#include <QLocale>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

// The controls, in the window's client coordinates (left, top, width, height).
const QRect kComboBox1(184, 24, 81, 21);
const QRect kComboBox4(184, 120, 81, 21);
const QRect kComboBox5(184, 152, 81, 21);
const QRect kButton1(184, 184, 97, 25);
const QRect kEdit1(200, 216, 81, 21);
const QRect kComboBox6(200, 256, 81, 21);
const QRect kEdit2(200, 288, 81, 21);

// Inside the text part of a box, clear of a combo box's arrow.
QPoint TextPoint(const QRect& box) { return box.topLeft() + QPoint(20, box.height() / 2); }
QPoint ArrowPoint(const QRect& box) { return QPoint(box.right() - 7, box.center().y()); }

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

private:
    QString Xdo(const QStringList& arguments);
    QStringList VisibleWindows();
    QStringList TitledWindows();
    QRect Geometry(const QString& window);
    void Click(const QPoint& inWindow);
    void ClickAbsolute(const QPoint& onScreen);
    void Keys(const QStringList& keys);
    void Type(const QString& text);
    std::optional<QString> TextOf(const QRect& control);
    bool WaitForText(const QRect& control, const QString& expected, int timeoutMs);
    QString WaitForNewWindow(const QStringList& known, int timeoutMs);
    bool ChooseFromList(const QRect& control, int row, int rows);
    void TypeInto(const QRect& control, const QString& text);

    QProcess server_;
    QProcess manager_;
    QProcess program_;
    QByteArray display_;
    QString xdotool_;
    QProcessEnvironment environment_;
    QString main_;
    QString lastText_; // the last text read, for the failure messages
    QChar mark_;       // the decimal mark of the program's locale
    // A number text as the program writes it.
    QString Local(const char* number) const {
        return QString::fromLatin1(number).replace(QLatin1Char('.'), mark_);
    }
    std::unique_ptr<XClipboard> clipboard_;
    std::unique_ptr<QTemporaryDir> work_;
};

void TestSmokeRun::initTestCase() {
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    QVERIFY2(!xdotool_.isEmpty() && !xvfb.isEmpty() && !openbox.isEmpty(),
             "Xvfb, openbox and xdotool are needed (scripts/setup.sh installs them)");
    work_ = std::make_unique<QTemporaryDir>();
    QVERIFY(work_->isValid());

    // Xvfb takes the first free display number and writes it out.
    server_.start(xvfb, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
    QVERIFY(server_.waitForStarted(10000));
    QByteArray out;
    while (!out.contains('\n') && server_.waitForReadyRead(20000))
        out += server_.readAllStandardOutput();
    bool ok = false;
    const int number = out.trimmed().toInt(&ok);
    QVERIFY2(ok, "Xvfb reported no display");
    display_ = ":" + QByteArray::number(number);

    environment_ = QProcessEnvironment::systemEnvironment();
    environment_.insert("DISPLAY", QString::fromLatin1(display_));
    const QString locale = qEnvironmentVariable("BW_SMOKE_LOCALE", QStringLiteral("C.UTF-8"));
    environment_.insert("LC_ALL", locale);
    mark_ = locale.startsWith(QLatin1String("C.")) ? QChar('.')
                                                   : QLocale(locale.section('.', 0, 0)).decimalPoint().front();
    environment_.remove("QT_QPA_PLATFORM");
    environment_.remove("WAYLAND_DISPLAY");

    // openbox runs its startup command once it manages the screen.
    const QString ready = work_->filePath("wm-ready");
    manager_.setProcessEnvironment(environment_);
    manager_.setProcessChannelMode(QProcess::MergedChannels);
    manager_.start(openbox, {"--startup", "touch " + ready});
    QVERIFY(manager_.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(ready), 10000);

    clipboard_ = std::make_unique<XClipboard>(display_);
    QVERIFY(clipboard_->IsOpen());

    program_.setProcessEnvironment(environment_);
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program_.start(QStringLiteral(BW_PROGRAM), {});
    QVERIFY(program_.waitForStarted(10000));
    QStringList windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = VisibleWindows()).isEmpty(), 20000);
    QCOMPARE(windows.size(), 1);
    main_ = windows.front();
    QCOMPARE(Xdo({"getwindowname", main_}), kTitle);
    // The window manager has given it the focus.
    QTRY_COMPARE_WITH_TIMEOUT(Xdo({"getwindowfocus"}), main_, 10000);
}

void TestSmokeRun::cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning && !main_.isEmpty()) {
        // A box left up by a failed check is closed first.
        for (int i = 0; i < 3 && TitledWindows().size() > 1; ++i) {
            Keys({"Escape"});
            QTest::qWait(200);
        }
        {
            XDisplay display(display_);
            if (display.IsOpen())
                display.RequestClose(main_.toULong());
        }
        const bool finished = program_.waitForFinished(10000);
        Stop(program_);
        clipboard_.reset();
        Stop(manager_);
        Stop(server_);
        QVERIFY(finished);
        QCOMPARE(program_.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program_.exitCode(), 0);
        return;
    }
    Stop(program_);
    clipboard_.reset();
    Stop(manager_);
    Stop(server_);
}

QString TestSmokeRun::Xdo(const QStringList& arguments) {
    QProcess tool;
    tool.setProcessEnvironment(environment_);
    tool.start(xdotool_, arguments);
    if (!tool.waitForFinished(10000)) {
        tool.kill();
        tool.waitForFinished(1000);
        return {};
    }
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

// The program's mapped top-level windows (its main window, an open list, a
// box), by the class the program gives its windows.
QStringList TestSmokeRun::VisibleWindows() {
    return Xdo({"search", "--onlyvisible", "--class", "batten-weight"})
        .split('\n', Qt::SkipEmptyParts);
}

// Of those, the ones with the application title (not an open list or a hint).
QStringList TestSmokeRun::TitledWindows() {
    QStringList titled;
    for (const QString& window : VisibleWindows())
        if (Xdo({"getwindowname", window}) == kTitle)
            titled << window;
    return titled;
}

QRect TestSmokeRun::Geometry(const QString& window) {
    const QString shell = Xdo({"getwindowgeometry", "--shell", window});
    auto value = [&](const char* key) {
        const QRegularExpression line(QStringLiteral("^%1=(-?\\d+)$").arg(QLatin1String(key)),
                                      QRegularExpression::MultilineOption);
        return line.match(shell).captured(1).toInt();
    };
    return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
}

void TestSmokeRun::Click(const QPoint& inWindow) {
    Xdo({"mousemove", "--window", main_, QString::number(inWindow.x()), QString::number(inWindow.y()),
         "sleep", "0.05", "click", "1"});
}

void TestSmokeRun::ClickAbsolute(const QPoint& onScreen) {
    Xdo({"mousemove", QString::number(onScreen.x()), QString::number(onScreen.y()), "sleep", "0.05",
         "click", "1"});
}

void TestSmokeRun::Keys(const QStringList& keys) {
    Xdo(QStringList{"key", "--delay", "30"} + keys);
}

void TestSmokeRun::Type(const QString& text) {
    Xdo({"type", "--delay", "30", text});
}

// Clicks into the control, selects its whole text and copies it.
std::optional<QString> TestSmokeRun::TextOf(const QRect& control) {
    clipboard_->Clear();
    Click(TextPoint(control));
    Keys({"ctrl+a", "ctrl+c"});
    const std::optional<QString> text = clipboard_->Read(3000);
    lastText_ = text.value_or(QStringLiteral("(nothing copied)"));
    return text;
}

bool TestSmokeRun::WaitForText(const QRect& control, const QString& expected, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        if (TextOf(control) == expected)
            return true;
        QTest::qWait(50);
    } while (clock.elapsed() < timeoutMs);
    return false;
}

QString TestSmokeRun::WaitForNewWindow(const QStringList& known, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    do {
        for (const QString& window : VisibleWindows())
            if (!known.contains(window))
                return window;
        QTest::qWait(30);
    } while (clock.elapsed() < timeoutMs);
    return {};
}

// Opens the list with a click on the box's arrow and clicks the entry at
// `row` of the `rows` it holds.
bool TestSmokeRun::ChooseFromList(const QRect& control, int row, int rows) {
    const QStringList before = VisibleWindows();
    const QRect onScreen = control.translated(Geometry(main_).topLeft());
    Click(ArrowPoint(control));
    // The list opens at the box's left edge and at least as wide as the box;
    // a hint that comes up meanwhile is neither.
    QString list;
    QRect area;
    QElapsedTimer opening;
    opening.start();
    while (list.isEmpty() && opening.elapsed() < 5000) {
        for (const QString& window : VisibleWindows()) {
            const QRect geometry = Geometry(window);
            if (!before.contains(window) && qAbs(geometry.left() - onScreen.left()) <= 4 &&
                geometry.width() >= onScreen.width() - 4) {
                list = window;
                area = geometry;
            }
        }
        if (list.isEmpty())
            QTest::qWait(30);
    }
    if (list.isEmpty())
        return false;
    const int y = area.top() + int(area.height() * (row + 0.5) / rows);
    ClickAbsolute(QPoint(area.left() + area.width() / 2, y));
    QElapsedTimer clock;
    clock.start();
    while (VisibleWindows().contains(list) && clock.elapsed() < 5000)
        QTest::qWait(30);
    return !VisibleWindows().contains(list);
}

// Replaces the whole text of the box by `text`, typed key by key.
void TestSmokeRun::TypeInto(const QRect& control, const QString& text) {
    Click(TextPoint(control));
    Keys({"ctrl+a"});
    if (text.isEmpty())
        Keys({"BackSpace"});
    else
        Type(text);
}

void TestSmokeRun::typicalRun() {
    // 1, 2: "Расчет"; g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, Local("5.0"), 3000), qPrintable(lastText_));
    QVERIFY2(WaitForText(kEdit2, Local("5.8"), 3000), qPrintable(lastText_));

    // 3, 4: "45" (row 6 of 15 … 55) from the open list; 5.0 / 0.707 = 7.072…
    QVERIFY(ChooseFromList(kComboBox6, 6, 9));
    QVERIFY2(WaitForText(kComboBox6, "45", 3000), qPrintable(lastText_));
    QVERIFY2(WaitForText(kEdit2, Local("7.1"), 3000), qPrintable(lastText_));

    // 5, 6: "1.3" (row 2 of 1.1, 1.2, 1.3, 1), rewritten in the locale's form.
    QVERIFY(ChooseFromList(kComboBox4, 2, 4));
    QVERIFY2(WaitForText(kComboBox4, Local("1.3"), 3000), qPrintable(lastText_));
    QTest::qWait(600);

    // 7, 8: g1 = 0.032 · 0.1 · 500 · 1.3 / 0.35 = 5.942…, g = 5.9 / 0.707 = 8.345…
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, Local("5.9"), 3000), qPrintable(lastText_));
    QVERIFY2(WaitForText(kEdit2, Local("8.3"), 3000), qPrintable(lastText_));
}

void TestSmokeRun::completion() {
    // The angle box: "4" completes to "40"; 5.9 / 0.766 = 7.702…
    Click(TextPoint(kComboBox6));
    Keys({"ctrl+a", "4"});
    QVERIFY2(WaitForText(kComboBox6, "40", 3000), qPrintable(lastText_));
    QVERIFY2(WaitForText(kEdit2, Local("7.7"), 3000), qPrintable(lastText_));
    // "4" again leaves "40" with the "0" selected, which "2" replaces.
    Click(TextPoint(kComboBox6));
    Keys({"ctrl+a", "4", "2"});
    QVERIFY2(WaitForText(kComboBox6, "42", 3000), qPrintable(lastText_));

    // The spacing box: "1" -> "1000", then "5" -> "1500".
    Click(TextPoint(kComboBox5));
    Keys({"ctrl+a", "1"});
    QVERIFY2(WaitForText(kComboBox5, "1000", 3000), qPrintable(lastText_));
    Keys({"ctrl+a", "1", "5"});
    QVERIFY2(WaitForText(kComboBox5, "1500", 3000), qPrintable(lastText_));

    // The load-factor box: "1" -> "1.1"; "1" then Backspace at once -> "1",
    // which stays after the half second and is what "Расчет" uses.
    Click(TextPoint(kComboBox4));
    Keys({"ctrl+a", "1"});
    QVERIFY2(WaitForText(kComboBox4, Local("1.1"), 3000), qPrintable(lastText_));
    QTest::qWait(600);
    Keys({"ctrl+a", "1", "BackSpace"});
    QTest::qWait(700);
    QVERIFY2(WaitForText(kComboBox4, "1", 3000), qPrintable(lastText_));
    // g1 = 0.032 · 0.1 · 500 · 1 / 1.5 = 1.066…, g = 1.1 / 0.766 = 1.436…
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, Local("1.1"), 3000), qPrintable(lastText_));
    QVERIFY2(WaitForText(kEdit2, Local("1.4"), 3000), qPrintable(lastText_));
    if (mark_ != QLatin1Char(','))
        return;

    // "1,15" typed without a pause: the "," replaces the completed ".1", and
    // the text stays. g1 = 0.032 · 0.1 · 500 · 1.15 / 1.5 = 1.226…
    Click(TextPoint(kComboBox4));
    Keys({"ctrl+a"});
    Type(QStringLiteral("1,15"));
    QTest::qWait(700);
    QVERIFY2(WaitForText(kComboBox4, "1,15", 3000), qPrintable(lastText_));
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, "1,2", 3000), qPrintable(lastText_));
}

void TestSmokeRun::failureBoxClosedWithEnter() {
    Click(TextPoint(kComboBox1));
    Keys({"ctrl+a"});
    Type(QStringLiteral("abc"));
    QVERIFY2(WaitForText(kComboBox1, "abc", 3000), qPrintable(lastText_));

    Click(kButton1.center());
    QStringList titled;
    QTRY_COMPARE_WITH_TIMEOUT((titled = TitledWindows()).size(), 2, 5000); // one box
    titled.removeAll(main_);
    QCOMPARE(titled.size(), 1);
    const QString box = titled.front();
    QTRY_COMPARE_WITH_TIMEOUT(Xdo({"getwindowfocus"}), box, 5000);
    // The main window takes no input while the box is up: a click on
    // "Расчет" neither closes the box nor opens a second one.
    Click(kButton1.center());
    QTest::qWait(200);
    QCOMPARE(TitledWindows().size(), 2);

    Keys({"Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!VisibleWindows().contains(box), 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Xdo({"getwindowfocus"}), main_, 5000);
    QCOMPARE(TitledWindows(), QStringList{main_});
    const bool comma = mark_ == QLatin1Char(',');
    QVERIFY2(WaitForText(kEdit1, comma ? "1,2" : "1.1", 3000), qPrintable(lastText_)); // kept

    // The window takes input again: hб "40" (completed from "4"), and
    // g1 = 0.04 · 0.1 · 500 · 1 / 1.5 = 1.333… (with 1.15: 1.533…)
    Click(TextPoint(kComboBox1));
    Keys({"ctrl+a", "4"});
    QVERIFY2(WaitForText(kComboBox1, "40", 3000), qPrintable(lastText_));
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, comma ? "1,5" : "1.3", 3000), qPrintable(lastText_));
}

void TestSmokeRun::everyFailureShowsOneBox_data() {
    QTest::addColumn<QStringList>("entries"); // "box=text"; the others as left before
    QTest::addRow("hб ''") << QStringList{"1="};
    QTest::addRow("hб 'abc', Sб 'xyz'") << QStringList{"1=abc", "5=xyz"};
    QTest::addRow("Sб '0'") << QStringList{"5=0"};
    QTest::addRow("hб '0', Sб '0'") << QStringList{"1=0", "5=0"};
    QTest::addRow("p '1e309'") << QStringList{"3=1e309"};
    QTest::addRow("hб '1e312'") << QStringList{"1=1e312"};
    QTest::addRow("hб '1e300', bб '1e300'") << QStringList{"1=1e300", "2=1e300"};
}

// Each failure of "Расчет": one box with the application title, closed with
// Enter, and the window given the focus back. The texts of the boxes are
// checked by the window suites; here the boxes come from real key presses.
void TestSmokeRun::everyFailureShowsOneBox() {
    QFETCH(QStringList, entries);
    if (mark_ != QLatin1Char('.'))
        QSKIP("the failures are the same under either mark");
    const QMap<QString, QRect> boxes = {{"1", kComboBox1}, {"2", QRect(184, 56, 81, 21)},
                                        {"3", QRect(184, 88, 81, 21)}, {"5", kComboBox5}};
    for (const QString& entry : entries) {
        const QRect control = boxes.value(entry.section('=', 0, 0));
        TypeInto(control, entry.section('=', 1));
    }
    Click(kButton1.center());
    QStringList titled;
    QTRY_COMPARE_WITH_TIMEOUT((titled = TitledWindows()).size(), 2, 5000);
    titled.removeAll(main_);
    QCOMPARE(titled.size(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(Xdo({"getwindowfocus"}), titled.front(), 5000);
    Keys({"Return"});
    QTRY_COMPARE_WITH_TIMEOUT(TitledWindows(), QStringList{main_}, 5000);
    QTRY_COMPARE_WITH_TIMEOUT(Xdo({"getwindowfocus"}), main_, 5000);

    // The entries back as the earlier steps left them (hб 40, bб 100,
    // p 500, Sб 1500), each completed from its first digits.
    const QMap<QString, QString> restore = {{"1", "4"}, {"2", "1"}, {"3", "5"}, {"5", "15"}};
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        TypeInto(boxes.value(name), restore.value(name));
    }
    // g1 = 0.04 · 0.1 · 500 · 1 / 1.5 = 1.333…
    Click(kButton1.center());
    QVERIFY2(WaitForText(kEdit1, "1.3", 3000), qPrintable(lastText_));
}

QTEST_GUILESS_MAIN(TestSmokeRun)
#include "tst_smoke_run.moc"
