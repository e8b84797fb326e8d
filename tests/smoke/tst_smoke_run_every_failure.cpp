// Each failure of "Расчет" on a real X server, from real key presses: one box
// with the application's title and the failure's text, closed with Enter,
// and the window given the focus back. The window suites check the rest of
// what each failure leaves behind; the failures are the same under either
// decimal mark, so this suite runs under one. See run_driver.h for how the
// program is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunEveryFailure : public RunScenario {
    Q_OBJECT

private slots:
    void everyFailureShowsOneBox_data();
    void everyFailureShowsOneBox();
};

void TestSmokeRunEveryFailure::everyFailureShowsOneBox_data() {
    QTest::addColumn<QStringList>("entries"); // "box=text"; the others as the window opens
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

// Each failure: one box, closed with Enter, and the window given the focus
// back, where the entries typed again as the window opened give "Расчет" its
// first result.
void TestSmokeRunEveryFailure::everyFailureShowsOneBox() {
    QFETCH(QStringList, entries);
    QFETCH(QString, shown);
    const QMap<QString, Control*> boxes = {
        {"1", &run_.comboBox1}, {"2", &run_.comboBox2}, {"3", &run_.comboBox3}, {"5", &run_.comboBox5}};
    for (const QString& entry : entries)
        QVERIFY(run_.Enter(*boxes.value(entry.section('=', 0, 0)), entry.section('=', 1)));
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForBox(shown));
    QVERIFY(run_.CloseBoxWithEnter());

    const QMap<QString, QString> opening = {{"1", "32"}, {"2", "100"}, {"3", "500"}, {"5", "350"}};
    for (const QString& entry : entries) {
        const QString name = entry.section('=', 0, 0);
        QVERIFY(run_.Enter(*boxes.value(name), opening.value(name)));
    }
    // g1 = 0.032 · 0.1 · 500 · 1.1 / 0.35 = 5.028…
    QVERIFY(run_.Press(run_.button1));
    QVERIFY(run_.WaitForText(run_.edit1, run_.Local("5.0")));
}

QTEST_GUILESS_MAIN(TestSmokeRunEveryFailure)
#include "tst_smoke_run_every_failure.moc"
