// The keyboard while a list is open, and the boxes copied, on a real X server
// with real key presses: the keys edit the box's text as in the closed box,
// Tab leaves the list, Enter closes it without choosing again (so that under
// a decimal comma the rewritten load factor stays), and Ctrl+C copies the
// failure box and the greeting to the clipboard, read back with xclip. See
// run_driver.h for how the program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunOpenListKeys : public RunScenario {
    Q_OBJECT

private slots:
    void initTestCase();

    void enterKeepsWhatTheStepsChose();
    void typedIntoTheOpenList();
    void boxesCopiedWithCtrlC();
};

void TestSmokeRunOpenListKeys::initTestCase() {
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty(),
             "xclip is missing: scripts/setup.sh installs it");
}

// The load-factor box from its start text: under a comma "1,1" is no entry,
// so Down, Down chooses "1.2" (rewritten "1,2" half a second later); under a
// point "1.1" is the entry, and they choose "1.3". Enter then only closes
// the list: g1 = 0.032 · 0.1 · 500 · 1.2 / 0.35 = 5.485… ("5,5") or with 1.3
// 5.942… ("5.9"), and no box.
void TestSmokeRunOpenListKeys::enterKeepsWhatTheStepsChose() {
    const bool comma = run_.Mark() == QLatin1Char(',');
    const char* chosen = comma ? "1.2" : "1.3";
    QVERIFY(run_.Focus(run_.comboBox4));
    QVERIFY(run_.WaitForText(run_.comboBox4, run_.Local("1.1")));
    run_.Keys({"alt+Down"});
    QTRY_VERIFY_WITH_TIMEOUT(run_.comboBox4.box.Has(ATSPI_STATE_EXPANDED), RunDriver::kSeenMs);
    run_.Keys({"Down"});
    QVERIFY(run_.WaitForText(run_.comboBox4, comma ? "1.1" : "1.2"));
    run_.Keys({"Down"});
    QVERIFY(run_.WaitForText(run_.comboBox4, chosen));
    // The rewrite into the locale's form, with the list still open.
    QVERIFY(run_.WaitForText(run_.comboBox4, run_.Local(chosen)));
    QVERIFY(run_.comboBox4.box.Has(ATSPI_STATE_EXPANDED));

    run_.Keys({"Return"});
    QTRY_VERIFY_WITH_TIMEOUT(!run_.comboBox4.box.Has(ATSPI_STATE_EXPANDED), RunDriver::kSeenMs);
    QVERIFY(run_.WaitForFocus(run_.comboBox4));
    QCOMPARE(run_.Read(run_.comboBox4), run_.Local(chosen));

    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local(comma ? "5.5" : "5.9")));
    QCOMPARE(run_.TitledWindows().size(), 1);
    QCOMPARE(run_.Read(run_.comboBox4), run_.Local(chosen));
}

// Edit1 "20" and a g shown before the list opens, so that no delay is left
// running then. In the open angle list "4" completes to "40" with "0"
// selected, and g follows: 20 / 0.766 = 26.109…; Backspace deletes the
// selected "0"; Tab closes the list and moves on to Edit2.
void TestSmokeRunOpenListKeys::typedIntoTheOpenList() {
    QVERIFY(run_.Enter(run_.edit1, "20"));
    QVERIFY(run_.Enter(run_.comboBox6, "3", "30"));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("23.1")));

    run_.Keys({"alt+Down"});
    QTRY_VERIFY_WITH_TIMEOUT(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED), RunDriver::kSeenMs);
    // Opening selected the whole text, so the character replaces it.
    QVERIFY(run_.WaitForSelection(run_.comboBox6, {0, 2}));
    QElapsedTimer clock;
    clock.start();
    run_.Keys({"4"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "40"));
    QVERIFY(run_.WaitForSelection(run_.comboBox6, {1, 2}));
    QVERIFY(run_.NotYet(run_.edit2, run_.Local("26.1"), clock));
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("26.1")));
    QVERIFY(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED));

    run_.Keys({"BackSpace"});
    QVERIFY(run_.WaitForText(run_.comboBox6, "4"));
    QVERIFY(run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED));

    run_.Keys({"Tab"});
    QTRY_VERIFY_WITH_TIMEOUT(!run_.comboBox6.box.Has(ATSPI_STATE_EXPANDED), RunDriver::kSeenMs);
    QVERIFY(run_.WaitForFocus(run_.edit2));
    QCOMPARE(run_.Read(run_.comboBox6), QStringLiteral("4"));
}

// Ctrl+C copies the box that is up, which stays up; Enter then closes it.
void TestSmokeRunOpenListKeys::boxesCopiedWithCtrlC() {
    QVERIFY(run_.Enter(run_.comboBox1, "abc"));
    QVERIFY(run_.Press(run_.button1));
    const QString failure = QStringLiteral("'abc' is not a valid floating point value.");
    QVERIFY(run_.WaitForBox(failure));
    run_.Keys({"ctrl+c"});
    QTRY_COMPARE_WITH_TIMEOUT(RunDriver::Clipboard(), RunDriver::CopiedBox(failure), RunDriver::kSeenMs);
    QCOMPARE(run_.TitledWindows().size(), 2);
    QVERIFY(run_.CloseBoxWithEnter());
    QCOMPARE(run_.Read(run_.comboBox1), QStringLiteral("abc"));

    run_.ClickCentre(run_.speedButton1);
    const QString greeting = QStringLiteral("Приглашаю к себе.");
    QVERIFY(run_.WaitForBox(greeting, ATSPI_ROLE_DIALOG));
    run_.Keys({"ctrl+Insert"});
    QTRY_COMPARE_WITH_TIMEOUT(RunDriver::Clipboard(), RunDriver::CopiedBox(greeting), RunDriver::kSeenMs);
    QCOMPARE(run_.TitledWindows().size(), 2);
    QVERIFY(run_.OpenedAddress().isEmpty());
    QVERIFY(run_.CloseBoxWithEnter());
}

QTEST_GUILESS_MAIN(TestSmokeRunOpenListKeys)
#include "tst_smoke_run_open_list_keys.moc"
