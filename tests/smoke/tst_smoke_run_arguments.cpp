// The program started with Qt's own options on its command line, on a real X
// server: it takes no arguments, so none of them retitles, mirrors, moves,
// resizes or restyles the window. See run_driver.h for how it is driven.

#include "run_driver.h"

#include <QtTest>

class TestSmokeRunArguments : public RunScenario {
    Q_OBJECT

private slots:
    void qtOptionsChangeNothing_data();
    void qtOptionsChangeNothing();

private:
    // Each row starts the program with its own arguments.
    QStringList Arguments() override {
        QFETCH(QStringList, arguments);
        return arguments;
    }
};

void TestSmokeRunArguments::qtOptionsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addRow("-qwindowtitle Другой") << QStringList{"-qwindowtitle", "Другой"};
    QTest::addRow("-reverse") << QStringList{"-reverse"};
    QTest::addRow("-qwindowgeometry 200x150+0+0") << QStringList{"-qwindowgeometry", "200x150+0+0"};
    QTest::addRow("-stylesheet, -style, -reverse, a file name")
        << QStringList{"-stylesheet", "/nonexistent.qss", "-style", "windows", "-reverse", "entries.txt"};
}

// The window opens titled as always, with every control at its place and the
// focus in the first entry (Start checks those); the angle list, low in the
// window, still opens from the arrow at the right of its box, and g follows.
void TestSmokeRunArguments::qtOptionsChangeNothing() {
    QVERIFY(run_.Enter(run_.edit1, "10"));
    QElapsedTimer clock;
    QVERIFY(run_.ChooseFromList(run_.comboBox6, "45", clock));
    // 10 / 0.707 = 14.144…
    QVERIFY(run_.WaitForText(run_.edit2, run_.Local("14.1")));
}

QTEST_GUILESS_MAIN(TestSmokeRunArguments)
#include "tst_smoke_run_arguments.moc"
