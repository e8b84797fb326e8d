// What a screen reader is told of the window on a real X server, asked on the
// accessibility bus the way Orca asks: each result box gives its whole text,
// as one run of text attributes, whatever it shows; each combo box keeps its
// caption as its name while its text changes; a result that is rewritten is
// announced as a change of its text; and the greeting's frame offers a close
// box only. See run_driver.h for how the program is driven.

#include "run_driver.h"
#include "text_changes.h"

#include <QtTest>

#include <memory>

namespace {

// The text as the program writes it under the run's decimal mark.
QString Local(const RunDriver& run, QString text) { return text.replace(QLatin1Char('.'), run.Mark()); }

// The whole text is `shown`, and every offset of it, its end included, is in
// the one run of attributes from its start to its end.
bool ReadWhole(RunDriver& run, const Control& control, const QString& shown) {
    if (!run.WaitForText(control, shown))
        return false;
    const int length = int(shown.size());
    for (int offset = 0; offset <= length; ++offset) {
        const std::optional<Accessible::Range> attributes = control.text.AttributeRun(offset);
        if (attributes != Accessible::Range{0, length}) {
            qWarning() << control.caption << "reads" << shown << "with the run"
                       << (attributes ? attributes->start : -1) << "to" << (attributes ? attributes->end : -1)
                       << "at" << offset;
            return false;
        }
    }
    return true;
}

} // namespace

class TestSmokeRunScreenReader : public RunScenario {
    Q_OBJECT

private slots:
    void resultsReadWhole_data();
    void resultsReadWhole();
    void comboNamedByCaption_data();
    void comboNamedByCaption();
    void resultRewriteAnnounced();
    void greetingOffersCloseOnly();

private:
    void BeforeStart() override;
    void AfterFinish() override { changes_.reset(); }

    std::unique_ptr<TextChanges> changes_;
};

// The program learns as it starts that someone listens for text changes.
void TestSmokeRunScreenReader::BeforeStart() {
    QVERIFY2(Accessible::Connect(), "the accessibility bus cannot be reached");
    changes_ = std::make_unique<TextChanges>();
    QVERIFY(changes_->IsListening());
}

void TestSmokeRunScreenReader::resultsReadWhole_data() {
    QTest::addColumn<QString>("height");  // typed into hб; empty: as the window opens
    QTest::addColumn<bool>("calculate");  // "Расчет" pressed
    QTest::addColumn<QString>("g1Typed"); // typed into Edit1, then the angle 30 chosen again
    QTest::addColumn<QString>("g1");      // with the decimal point; shown with the run's mark
    QTest::addColumn<QString>("g");
    QTest::newRow("as the window opens: 0, 0") << "" << false << "" << "0" << "0";
    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…, g = 5.0 / 0.866 = 5.773…
    QTest::newRow("Расчет: 5.0, 5.8") << "" << true << "" << "5.0" << "5.8";
    QTest::newRow("hб -32, Расчет: -5.0, -5.8") << "-32" << true << "" << "-5.0" << "-5.8";
    // 100000000 / 0.866 = 115473441.1…
    QTest::newRow("g1 100000000 typed, angle 30 chosen: 1.1547344E8")
        << "" << false << "100000000" << "100000000" << "1.1547344E8";
}

void TestSmokeRunScreenReader::resultsReadWhole() {
    QFETCH(QString, height);
    QFETCH(bool, calculate);
    QFETCH(QString, g1Typed);
    QFETCH(QString, g1);
    QFETCH(QString, g);
    if (!height.isEmpty())
        QVERIFY(run_.Enter(run_.comboBox1, height));
    if (calculate)
        QVERIFY(run_.Press(run_.button1));
    if (!g1Typed.isEmpty()) {
        QVERIFY(run_.Enter(run_.edit1, g1Typed));
        QElapsedTimer clock;
        QVERIFY(run_.ChooseFromList(run_.comboBox6, "30", clock));
    }
    QVERIFY(ReadWhole(run_, run_.edit2, Local(run_, g)));
    QVERIFY(ReadWhole(run_, run_.edit1, Local(run_, g1)));
    QCOMPARE(run_.edit1.box.Name(), run_.edit1.caption);
    QCOMPARE(run_.edit2.box.Name(), run_.edit2.caption);
}

void TestSmokeRunScreenReader::comboNamedByCaption_data() {
    QTest::addColumn<int>("box"); // ComboBox1 .. ComboBox6
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("fromList"); // chosen from the open list, else typed
    QTest::addColumn<QString>("shown");  // with the decimal point; shown with the run's mark
    QTest::newRow("ComboBox1 '4' -> 40") << 1 << "4" << false << "40";
    QTest::newRow("ComboBox3 'abc'") << 3 << "abc" << false << "abc";
    QTest::newRow("ComboBox5 '12' -> 1200") << 5 << "12" << false << "1200";
    QTest::newRow("ComboBox6 45 from the list") << 6 << "45" << true << "45";
    // Rewritten in the run's form half a second later.
    QTest::newRow("ComboBox4 1.3 from the list, rewritten") << 4 << "1.3" << true << "1.3";
}

void TestSmokeRunScreenReader::comboNamedByCaption() {
    QFETCH(int, box);
    QFETCH(QString, entered);
    QFETCH(bool, fromList);
    QFETCH(QString, shown);
    const Control* boxes[] = {&run_.comboBox1, &run_.comboBox2, &run_.comboBox3,
                              &run_.comboBox4, &run_.comboBox5, &run_.comboBox6};
    const Control& control = *boxes[box - 1];
    QCOMPARE(control.box.Name(), control.caption);
    if (fromList) {
        QElapsedTimer clock;
        QVERIFY(run_.ChooseFromList(control, entered, clock));
    } else {
        QVERIFY(run_.TypeInto(control, entered));
    }
    QVERIFY(ReadWhole(run_, control, Local(run_, shown)));
    QCOMPARE(control.box.Name(), control.caption);
}

// "Расчет" rewrites g1 at once and g half a second later: each is announced
// as its old text deleted and the new one inserted, from the box named by
// its caption.
void TestSmokeRunScreenReader::resultRewriteAnnounced() {
    QVERIFY(run_.Press(run_.button1));
    const QString edit1 = run_.edit1.caption, edit2 = run_.edit2.caption;
    QVERIFY(changes_->WaitFor({"delete", edit1, "0"}, RunDriver::kSeenMs));
    QVERIFY(changes_->WaitFor({"insert", edit1, Local(run_, "5.0")}, RunDriver::kSeenMs));
    QVERIFY(changes_->WaitFor({"delete", edit2, "0"}, RunDriver::kSeenMs));
    QVERIFY(changes_->WaitFor({"insert", edit2, Local(run_, "5.8")}, RunDriver::kSeenMs));
}

// The window manager offers the greeting no iconify, no maximise and no
// resizing, and the greeting asks for none of them.
void TestSmokeRunScreenReader::greetingOffersCloseOnly() {
    QVERIFY(run_.Press(run_.speedButton1));
    QVERIFY(run_.WaitForBox(QStringLiteral("Приглашаю к себе."), ATSPI_ROLE_DIALOG));
    const unsigned long box = run_.BoxWindow();
    QStringList actions;
    QVERIFY(QTest::qWaitFor(
        [&] {
            return (actions = run_.X().AtomNames(box, "_NET_WM_ALLOWED_ACTIONS"))
                .contains("_NET_WM_ACTION_CLOSE");
        },
        RunDriver::kSeenMs));
    for (const char* action : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                               "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        QVERIFY2(!actions.contains(action), qPrintable(actions.join(' ')));

    // flags, functions, decorations, input mode, status
    const QVector<unsigned long> motif = run_.X().Items(box, "_MOTIF_WM_HINTS");
    QCOMPARE(motif.size(), 5);
    constexpr unsigned long kFunctions = 1, kDecorations = 2;
    QCOMPARE(motif[0] & (kFunctions | kDecorations), kFunctions | kDecorations);
    // all 1, resize 2, move 4, minimise 8, maximise 16, close 32
    QCOMPARE(motif[1] & (1 | 2 | 8 | 16 | 32), 32ul);
    // all 1, border 2, resize handles 4, title 8, menu 16, minimise 32, maximise 64
    QCOMPARE(motif[2] & (1 | 4 | 32 | 64), 0ul);
    QVERIFY(run_.CloseBoxWithEnter());
}

QTEST_GUILESS_MAIN(TestSmokeRunScreenReader)
#include "tst_smoke_run_screen_reader.moc"
