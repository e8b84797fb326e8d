// Random user input on the window: for each seed, a stream of random
// gestures (RandomUser) through the window system, every box answered at
// random (BoxAnswerer), the delays on a virtual clock so that waits of over
// half a second cost nothing. After every gesture:
//   - nothing escaped the event loop (and, in the sanitizer build, nothing
//     was reported: a report stops the run and prints the seed);
//   - with no box up: the window is enabled and active, and the focus is in
//     a control of the tab order (an open list of one of its boxes counts as
//     the window's);
//   - CosAlpha is 0.866 or one of the nine table values;
//   - after a "Расчет": Edit1 holds FormatResult of CalcG1 of the five
//     texts read at the press, recomputed here; or, when the library fails
//     on them, the first box of the press shows that failure's message with
//     its period and Edit1 kept its text.
// Every box, when it shows: the caption "Вес обрешетки", and the greeting or
// the failure message of a text of the window (the five entries or Edit1)
// or of the arithmetic, with its period. While a box is up, clicks and keys
// aimed at the window change nothing.
//
// A failed check prints the seed, the last gestures and the command that
// replays the seed:
//   BW_RANDOM_SEED=7 BW_RANDOM_GESTURES=5000 QT_QPA_PLATFORM=offscreen tst_random_input
// BW_RANDOM_SEED takes a list ("7,8,9") or a range ("100-199");
// BW_RANDOM_GESTURES is per seed. Without them the fixed table below runs.

#include "box_answerer.h"
#include "gesture_log.h"
#include "random_user.h"
#include "url_catcher.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "ui/boxes/greeting_dialog.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TEdit.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QtTest>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

using ui::TForm1;

namespace {

// The seeds of the test command: about two minutes in the sanitizer build on
// two shared cores, a quarter of that without the sanitizers.
constexpr int kGesturesPerSeed = 4000;
constexpr std::uint64_t kFixedSeeds[] = {1, 2, 3, 4, 5, 6, 7, 8};

const QString kCaption = QStringLiteral("Вес обрешетки");
const QString kGreeting = QStringLiteral("Приглашаю к себе.");

// The decimal mark a seed runs under: odd seeds a comma.
char MarkOf(std::uint64_t seed) { return seed % 2 ? ',' : '.'; }

struct Counts {
    std::int64_t gestures = 0;
    std::int64_t seeds = 0;
    std::int64_t failureBoxes = 0;
    std::int64_t greetings = 0;
    std::int64_t sitesOpened = 0;
    std::int64_t firings = 0;
    std::int64_t escapeChecks = 0;
    std::int64_t windowChecks = 0;
    std::int64_t boxChecks = 0;
    std::int64_t cosineChecks = 0;
    std::int64_t resultChecks = 0;
    std::int64_t failedResultChecks = 0;
    std::int64_t beneathChecks = 0;

    void Add(const Counts& o) {
        gestures += o.gestures;
        seeds += o.seeds;
        failureBoxes += o.failureBoxes;
        greetings += o.greetings;
        sitesOpened += o.sitesOpened;
        firings += o.firings;
        escapeChecks += o.escapeChecks;
        windowChecks += o.windowChecks;
        boxChecks += o.boxChecks;
        cosineChecks += o.cosineChecks;
        resultChecks += o.resultChecks;
        failedResultChecks += o.failedResultChecks;
        beneathChecks += o.beneathChecks;
    }

    // The figures as key=value, one space apart, for scripts/random_input.sh
    // to sum key by key.
    QString Line() const {
        const std::pair<const char*, std::int64_t> figures[] = {
            {"gestures", gestures},
            {"seeds", seeds},
            {"boxes", failureBoxes + greetings},
            {"failure_boxes", failureBoxes},
            {"greetings", greetings},
            {"sites_opened", sitesOpened},
            {"delay_firings", firings},
            {"checks_nothing_escaped", escapeChecks},
            {"checks_window_sound", windowChecks},
            {"checks_box_caption_and_text", boxChecks},
            {"checks_cos_alpha", cosineChecks},
            {"checks_edit1_after_calculation", resultChecks},
            {"checks_edit1_after_failing_calculation", failedResultChecks},
            {"checks_no_input_beneath_a_box", beneathChecks},
        };
        QStringList line;
        for (const auto& [key, value] : figures)
            line << QStringLiteral("%1=%2").arg(QLatin1String(key)).arg(value);
        return line.join(QLatin1Char(' '));
    }
};

Counts totals;

// The offscreen platform warns at every box that it cannot raise a window,
// grab the keyboard or pass size hints; a long run would print little else.
QtMessageHandler previousHandler = nullptr;

void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

// The box text of a failure message: the message with its period (every
// message here ends in a letter).
QString WithPeriod(const QString& message) { return message + QLatin1Char('.'); }

// Whether a box shows this failure message: whole, a NUL character and what
// follows it included, with its period.
bool ShowsMessage(const QString& shown, const QString& message) { return shown == WithPeriod(message); }

QString ConversionMessage(const QString& text) {
    return QLatin1Char('\'') + text + QStringLiteral("' is not a valid floating point value");
}

const QStringList kArithmeticMessages = {
    QStringLiteral("Floating point division by zero"),
    QStringLiteral("Invalid floating point operation"),
    QStringLiteral("Floating point overflow"),
};

bool IsTableCosine(double cosine) {
    if (cosine == 0.866)
        return true;
    for (int p = 0; p < 9; ++p)
        if (calc::RoofAngleTable(p) == cosine)
            return true;
    return false;
}

// The controls of the tab order, in it.
std::array<QWidget*, 9> TabOrder(const TForm1& form) {
    return {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4, form.Button1,
            form.ComboBox5, form.Edit1,     form.ComboBox6, form.Edit2};
}

bool InTabOrder(const TForm1& form, const QWidget* widget) {
    if (!widget)
        return false;
    for (QWidget* control : TabOrder(form))
        if (control == widget || control->isAncestorOf(widget))
            return true;
    return false;
}

// The combo box whose open list this popup is, if any.
ui::TComboBox* ListOwner(const TForm1& form, const QWidget* popup) {
    for (ui::TComboBox* box : {form.ComboBox1, form.ComboBox2, form.ComboBox3, form.ComboBox4,
                               form.ComboBox5, form.ComboBox6})
        if (popup && box->view()->window() == popup)
            return box;
    return nullptr;
}

QList<std::uint64_t> SeedsFromEnvironment() {
    QList<std::uint64_t> seeds;
    const QString asked = qEnvironmentVariable("BW_RANDOM_SEED");
    for (const QString& item : asked.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList range = item.split(QLatin1Char('-'));
        const std::uint64_t first = range.front().trimmed().toULongLong();
        const std::uint64_t last = range.size() > 1 ? range.back().trimmed().toULongLong() : first;
        for (std::uint64_t seed = first; seed <= last; ++seed)
            seeds << seed;
    }
    return seeds;
}

// One seed's run through one window.
class Run {
public:
    Run(std::uint64_t seed, int gestures) : seed_(seed), gestures_(gestures), mark_(MarkOf(seed)) {}

    // Empty when every check held; otherwise what failed, with the seed,
    // the last gestures and the replay command.
    QString Go(Counts& counts) {
        test::Rng rng(seed_);
        test::WindowFixture fixture(mark_);
        test::VirtualClock& clock = fixture.Clock();
        TForm1& form = fixture.Form();
        form_ = &form;
        if (!fixture.ShowActive())
            return QStringLiteral("the window did not become active");
        test::UrlCatcher catcher;
        test::RandomUser user(form, rng, clock, mark_);
        test::BoxAnswerer answerer(rng, clock);
        answerer.Shown = [&](QWidget* box) { CheckBox(box, counts); };
        answerer.Beneath = [&](QWidget* box) { Beneath(box, user, counts); };
        answerer.Stuck = [&](QWidget*, const std::string& how) {
            Violate(QStringLiteral("a box stayed up after its answer: %1").arg(QString::fromStdString(how)));
        };
        QObject::connect(form.Button1, &QAbstractButton::pressed, &form, [&] { TakeEntries(); });
        QObject::connect(form.Button1, &QAbstractButton::clicked, &form, [&] { ++clicks_; });

        auto& log = test::GestureLog::Instance();
        log.Begin(Heading(), Replay());
        for (index_ = 0; index_ < gestures_; ++index_) {
            const int clicksBefore = clicks_;
            boxesOfGesture_.clear();
            std::string done;
            try {
                done = user.Gesture();
            } catch (const std::exception& failure) {
                Violate(QStringLiteral("an exception escaped the event loop: %1").arg(QString::fromUtf8(failure.what())));
            } catch (...) {
                Violate(QStringLiteral("an exception escaped the event loop"));
            }
            ++counts.escapeChecks;
            log.Note("#" + std::to_string(index_) + " " + done);
            if (clicks_ != clicksBefore)
                CheckResult(clicks_ - clicksBefore, counts);
            try {
                log.Note("#" + std::to_string(index_) + "   " + user.Pause());
            } catch (...) {
                Violate(QStringLiteral("an exception escaped the event loop"));
            }
            ++counts.escapeChecks;
            CheckWindow(counts);
            ++counts.cosineChecks;
            if (!IsTableCosine(calc::CosAlpha))
                Violate(QStringLiteral("CosAlpha %1").arg(calc::CosAlpha, 0, 'g', 17));
            ++counts.gestures;
            if (!violation_.isEmpty())
                break;
        }
        counts.sitesOpened += catcher.opened.size();
        counts.firings += clock.Firings();
        ++counts.seeds;
        form_ = nullptr;
        if (violation_.isEmpty())
            return QString();
        return violation_ + QLatin1Char('\n') + QString::fromStdString(log.Report());
    }

private:
    std::string Heading() const {
        return "seed " + std::to_string(seed_) + ", decimal mark '" + mark_ + "'";
    }
    std::string Replay() const {
        return "BW_RANDOM_SEED=" + std::to_string(seed_) + " BW_RANDOM_GESTURES=" + std::to_string(gestures_) +
               " QT_QPA_PLATFORM=offscreen " + QCoreApplication::applicationFilePath().toStdString();
    }

    void Violate(const QString& what) {
        if (violation_.isEmpty())
            violation_ = QStringLiteral("seed %1, gesture #%2: %3").arg(seed_).arg(index_).arg(what);
    }

    void TakeEntries() {
        entries_ = {form_->ComboBox1->Text(), form_->ComboBox2->Text(), form_->ComboBox3->Text(),
                    form_->ComboBox4->Text(), form_->ComboBox5->Text()};
        edit1AtPress_ = form_->Edit1->Text();
    }

    QString Entries() const {
        QStringList shown;
        for (const QString& entry : entries_)
            shown << QString::fromStdString(test::Shown(entry));
        return shown.join(QLatin1Char(' '));
    }

    void CheckBox(QWidget* box, Counts& counts) {
        ++counts.boxChecks;
        const bool greeting = qobject_cast<ui::GreetingDialog*>(box) != nullptr;
        greeting ? ++counts.greetings : ++counts.failureBoxes;
        if (box->windowTitle() != kCaption)
            Violate(QStringLiteral("a box captioned %1").arg(box->windowTitle()));
        if (greeting) {
            const QString text = static_cast<ui::GreetingDialog*>(box)->TextLabel()->text();
            if (text != kGreeting)
                Violate(QStringLiteral("a greeting with the text %1").arg(text));
            boxesOfGesture_ << text;
            return;
        }
        const QString text = test::BoxText(box);
        boxesOfGesture_ << text;
        test::GestureLog::Instance().Note("    box: " + test::Shown(text));
        for (const QString& message : kArithmeticMessages)
            if (text == WithPeriod(message))
                return;
        for (const QString& shown : {form_->ComboBox1->Text(), form_->ComboBox2->Text(), form_->ComboBox3->Text(),
                                     form_->ComboBox4->Text(), form_->ComboBox5->Text(), form_->Edit1->Text()})
            if (ShowsMessage(text, ConversionMessage(shown)))
                return;
        Violate(QStringLiteral("a box with the text %1").arg(QString::fromStdString(test::Shown(text))));
    }

    // While a box is up: the window disabled, and a few clicks and keys
    // aimed at it change nothing.
    void Beneath(QWidget* box, test::RandomUser& user, Counts& counts) {
        ++counts.beneathChecks;
        if (form_->isEnabled())
            Violate(QStringLiteral("the window is enabled beneath a box"));
        const QString edit1 = form_->Edit1->Text();
        const int clicks = clicks_;
        const qsizetype boxes = boxesOfGesture_.size();
        for (int n = int(seed_ + index_) % 3; n > 0 && box->isVisible(); --n)
            test::GestureLog::Instance().Note("    beneath the box: " + user.GestureBeneath());
        if (form_->Edit1->Text() != edit1 || clicks_ != clicks || boxesOfGesture_.size() != boxes)
            Violate(QStringLiteral("the window took input beneath a box"));
    }

    void CheckWindow(Counts& counts) {
        if (QApplication::activeModalWidget() != nullptr) {
            Violate(QStringLiteral("a box is still up after the gesture"));
            return;
        }
        ++counts.windowChecks;
        if (!form_->isEnabled())
            return Violate(QStringLiteral("the window is disabled with no box up"));
        if (QApplication::activeWindow() != form_)
            return Violate(QStringLiteral("the active window is %1, not the window")
                               .arg(QString::fromStdString(test::NameOf(QApplication::activeWindow()))));
        QWidget* popup = QApplication::activePopupWidget();
        if (popup && !ListOwner(*form_, popup))
            return Violate(QStringLiteral("a popup that is no list of the window is open"));
        QWidget* focus = popup ? form_->focusWidget() : QApplication::focusWidget();
        if (!InTabOrder(*form_, focus))
            return Violate(QStringLiteral("the focus is in %1").arg(QString::fromStdString(test::NameOf(focus))));
    }

    void CheckResult(int clicks, Counts& counts) {
        ++counts.resultChecks;
        if (clicks != 1)
            return Violate(QStringLiteral("one gesture clicked Расчет %1 times").arg(clicks));
        auto utf8 = [](const QString& text) { return text.toStdString(); };
        QString failure;
        QString expected;
        try {
            const calc::BattenInputs inputs = calc::ReadBattenInputs(
                utf8(entries_[0]), utf8(entries_[1]), utf8(entries_[2]), utf8(entries_[3]), utf8(entries_[4]));
            expected = QString::fromStdString(calc::FormatResult(calc::CalcG1(inputs)));
        } catch (const calc::Exception& e) {
            failure = QString::fromStdString(e.Message());
        }
        if (failure.isEmpty()) {
            if (form_->Edit1->Text() != expected)
                Violate(QStringLiteral("Расчет of %1 wrote %2 into Edit1, not %3")
                            .arg(Entries(), QString::fromStdString(test::Shown(form_->Edit1->Text())),
                                 QString::fromStdString(test::Shown(expected))));
            else if (!boxesOfGesture_.isEmpty())
                Violate(QStringLiteral("a Расчет that succeeded showed a box"));
            return;
        }
        ++counts.failedResultChecks;
        if (boxesOfGesture_.isEmpty() || !ShowsMessage(boxesOfGesture_.front(), failure))
            return Violate(QStringLiteral("a failing Расчет of %1 showed %2, not %3")
                               .arg(Entries(), QString::fromStdString(test::Shown(boxesOfGesture_.value(0))),
                                    QString::fromStdString(test::Shown(WithPeriod(failure)))));
        if (form_->Edit1->Text() != edit1AtPress_)
            Violate(QStringLiteral("a failing Расчет changed Edit1"));
    }

    std::uint64_t seed_;
    int gestures_;
    char mark_;
    int index_ = 0;
    TForm1* form_ = nullptr;
    int clicks_ = 0;
    std::array<QString, 5> entries_;
    QString edit1AtPress_;
    QStringList boxesOfGesture_;
    QString violation_;
};

} // namespace

class TestRandomInput : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        app::SetUpApplication();
        previousHandler = qInstallMessageHandler(&QuietOffscreen);
    }
    void cleanupTestCase() { qInfo().noquote() << "random input, in all:" << totals.Line(); }

    void gestures_data();
    void gestures();
};

void TestRandomInput::gestures_data() {
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("count");
    const QList<std::uint64_t> chosen = SeedsFromEnvironment();
    if (!chosen.isEmpty()) {
        bool ok = false;
        int count = qEnvironmentVariableIntValue("BW_RANDOM_GESTURES", &ok);
        if (!ok || count <= 0)
            count = 10000;
        for (std::uint64_t seed : chosen)
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed) << count;
        return;
    }
    for (std::uint64_t seed : kFixedSeeds)
        QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << quint64(seed) << kGesturesPerSeed;
}

void TestRandomInput::gestures() {
    QFETCH(quint64, seed);
    QFETCH(int, count);
    Counts counts;
    Run run(seed, count);
    const QString failed = run.Go(counts);
    totals.Add(counts);
    qInfo().noquote() << QStringLiteral("random input, seed %1:").arg(seed) << counts.Line();
    if (!failed.isEmpty())
        QFAIL(qPrintable(failed));
}

QTEST_MAIN(TestRandomInput)
#include "tst_random_input.moc"
