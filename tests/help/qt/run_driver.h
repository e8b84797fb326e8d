#pragma once
// The built program on a real X server with a window manager (Xvfb and
// openbox), driven with real key presses and pointer clicks (xdotool, through
// the XTEST extension), for the scenarios of the tst_smoke_run_* suites.
//
// What the window shows is read on the accessibility bus (AT-SPI), as a screen
// reader reads it, and the windows and the input focus from the X server: the
// driver reads without clicking, focusing or selecting anything. Every key is
// sent only once the window shows the state that the key needs (the window
// and the box have the focus, the text is there and selected). Where the
// program itself waits half a second, a reading answered sooner than that must
// not show the delayed work yet, and the work must then come.
//
// Each scenario starts a program of its own and closes it: a suite derives
// from RunScenario, which starts the program before each test function
// (Start, in init) and closes it after (Finish, in cleanup), so that each
// begins from the window as it opens and sets every entry it depends on
// itself.
//
// The waiting helpers give false when what they wait for does not come, and
// say then what they waited for and what was shown instead; a scenario checks
// them with a plain QVERIFY.
//
// Run under scripts/x_session.sh --wm --bus (X server, window manager, session
// bus). The program runs under LC_ALL=C.UTF-8 (decimal mark "."), or under
// the locale that BW_SMOKE_LOCALE names (ru_RU.UTF-8: decimal mark ",").

#include "at_spi.h"
#include "x_display.h"

#include <QElapsedTimer>
#include <QObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QtTest>

#include <memory>

// A control: found by the caption of its label (or a button by its own
// name), placed in the window's client coordinates.
struct Control {
    QString caption;
    QRect place;
    Accessible box;  // the combo box, edit box or button
    Accessible text; // its text: the edit box itself, the line of a combo box
};

class RunDriver {
public:
    // The window's title, which the boxes carry as their caption.
    static const QString kTitle;
    // The longest wait for something that the program shows (a loaded
    // machine, a sanitizer build).
    static constexpr int kSeenMs = 15000;
    // The program's delays, and how soon a reading cannot show their work
    // yet: a delay starts when the program handles the key or click, which is
    // after the driver began to send it.
    static constexpr int kDelayMs = 500;
    static constexpr int kTooSoonMs = kDelayMs - 20;

    RunDriver();
    ~RunDriver();
    RunDriver(const RunDriver&) = delete;
    RunDriver& operator=(const RunDriver&) = delete;

    // Starts the program with `arguments` and waits until its window is up,
    // focused by the window manager, published on the bus with every control
    // at its place, and the focus is in the first entry (QVERIFY inside).
    void Start(const QStringList& arguments = {});
    // Closes any box left up, then the window as the window manager does;
    // the program must end with exit code 0 (QVERIFY inside).
    void Finish();

    // A number text as the program writes it, with its decimal mark.
    QString Local(const char* number) const;
    QChar Mark() const { return mark_; }

    // Input through the X server.
    void ClickAt(const QPoint& onScreen);
    void Keys(const QStringList& keys, int delayMs = 30);
    void Type(const QString& text, int delayMs = 30);
    void ClickCentre(const Control& control);

    // What the window shows.
    QString Read(const Control& control);
    bool HasFocus(const Control& control);
    // The main window is up, enabled, active and has the X input focus.
    bool WindowTakesInput();
    QVector<unsigned long> TitledWindows();
    // The failure box (an alert) or the greeting (a dialog) on the bus.
    Accessible Box(AtspiRole role);
    unsigned long MainWindow() const { return main_; }
    unsigned long BoxWindow() const { return box_; }
    XDisplay& X() { return *x_; }
    // The address the program last handed to xdg-open; empty before.
    QByteArray OpenedAddress() const;
    // The CLIPBOARD selection as another program (xclip) reads it, and a box
    // as its Ctrl+C copy writes it there.
    static QString Clipboard();
    static QString CopiedBox(const QString& text);

    // Waiting helpers: true once the state has come, within kSeenMs.
    bool WaitForText(const Control& control, const QString& expected);
    bool WaitForSelection(const Control& control, Accessible::Range range);
    bool WaitForFocus(const Control& control);
    bool WaitForWindowTakesInput();
    // Clicks into the text of the control and waits until it has the focus.
    bool Focus(const Control& control);
    bool SelectAll(const Control& control);
    // Replaces the whole text of the box by `text`, typed key by key.
    bool TypeInto(const Control& control, const QString& text);
    // TypeInto, then waits for the box to show `shown` (the typed text
    // completed from the list, where the box completes it).
    bool Enter(const Control& control, const QString& typed, const QString& shown);
    bool Enter(const Control& control, const QString& text) { return Enter(control, text, text); }
    // Clicks the button once the window takes input; `clock`, when given,
    // starts just before the click.
    bool Press(const Control& button, QElapsedTimer* clock = nullptr);
    // The work of a delay that the key or click begun at `since` started is
    // not shown yet: true only once a reading answered before the delay can
    // have run (kTooSoonMs after `since`) shows something else. The control
    // is read again and again from the call on; a reading that shows the
    // work that soon fails, and so does a call that got no reading in time
    // (the check would prove nothing).
    bool NotYet(const Control& control, const QString& delayed, const QElapsedTimer& since);
    // The control shows `first` at once and `delayed` after the delay that
    // `since` started: every reading answered sooner than the delay can have
    // run shows the text from before or `first`, and `delayed` comes.
    bool FirstThen(const Control& control, const QString& first, const QString& delayed,
                   const QElapsedTimer& since);
    // Opens the list with a click on the box's arrow and clicks `entry` in
    // it; `clock` starts just before that click. True once the list has closed.
    bool ChooseFromList(const Control& control, const QString& entry, QElapsedTimer& clock);
    // One box, titled as the application, with `text`, has the focus and
    // shuts out the main window.
    bool WaitForBox(const QString& text, AtspiRole role = ATSPI_ROLE_ALERT);
    bool CloseBoxWithEnter();

    Control comboBox1{QStringLiteral("Высота, hб, мм"), QRect(184, 24, 81, 21), {}, {}};
    Control comboBox2{QStringLiteral("Ширина, bб, мм"), QRect(184, 56, 81, 21), {}, {}};
    Control comboBox3{QStringLiteral("Плотность, p, кг/м3"), QRect(184, 88, 81, 21), {}, {}};
    Control comboBox4{QStringLiteral("Коэф по нагр, Yf"), QRect(184, 120, 81, 21), {}, {}};
    Control comboBox5{QStringLiteral("Шаг, Sб, мм"), QRect(184, 152, 81, 21), {}, {}};
    Control button1{QStringLiteral("Расчет"), QRect(184, 184, 97, 25), {}, {}};
    Control edit1{QStringLiteral("Вес обрешетки, g1, кг/м2"), QRect(200, 216, 81, 21), {}, {}};
    Control comboBox6{QStringLiteral("Угол кровли"), QRect(200, 256, 81, 21), {}, {}};
    Control edit2{QStringLiteral("Вес обрешетки в плане, g, кг/м2"), QRect(200, 288, 81, 21), {}, {}};
    Control speedButton1{QStringLiteral("Velmor"), QRect(120, 328, 81, 25), {}, {}};

private:
    QVector<Control*> Controls();
    QString Xdo(const QStringList& arguments);
    QPoint OnScreen(const Control& control, const QPoint& inControl) const;
    bool FindControls();

    QProcess program_;
    QString xdotool_;
    QTemporaryDir opener_; // the program's xdg-open: notes the address it was given
    QProcessEnvironment environment_;
    std::unique_ptr<XDisplay> x_;
    unsigned long main_ = 0; // the main window on the X server
    unsigned long box_ = 0;  // the box that is up
    Accessible application_;
    Accessible window_; // the main window on the bus
    QChar mark_;        // the decimal mark of the program's locale
};

// The skeleton of a scenario suite: the program started anew before each
// test function, with the arguments Arguments() gives (none unless a suite
// says otherwise, for instance from its row), and closed after it. A suite
// that needs something before the start or after the close gives
// BeforeStart and AfterFinish.
//
//   class TestSmokeRunTypical : public RunScenario { Q_OBJECT private slots: void typicalRun(); };
//   void TestSmokeRunTypical::typicalRun() { QVERIFY(run_.Press(run_.button1)); ... }
class RunScenario : public QObject {
    Q_OBJECT

protected:
    virtual QStringList Arguments() { return {}; }
    virtual void BeforeStart() {}
    virtual void AfterFinish() {}

    RunDriver run_;

private slots:
    void init() {
        BeforeStart();
        if (!QTest::currentTestFailed())
            run_.Start(Arguments());
    }
    void cleanup() {
        run_.Finish();
        AfterFinish();
    }
};
