// The start-up failure box on a real X server: its caption there is
// "Application Error" alone, without the application's title, which the X
// platform adds to the caption of every window while the application has one.
// The box is the program's own (app::ShowStartUpFailure), shown by this
// suite after the program's own set-up: the window cannot be made to fail to
// build from outside the program. Run on a private X server without a window
// manager (scripts/x_session.sh).

#include "x_display.h"

#include "app/application_setup.h"
#include "app/start_up_failure.h"
#include "calc/failures.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <memory>

class TestSmokeStartUpFailure : public QObject {
    Q_OBJECT

private slots:
    void captionWithoutTheTitle();
};

void TestSmokeStartUpFailure::captionWithoutTheTitle() {
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"), "no X server: run under scripts/x_session.sh");
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    XDisplay x(qgetenv("DISPLAY"));
    QVERIFY(x.IsOpen());
    app::SetUpApplication();
    QVERIFY(!QGuiApplication::applicationDisplayName().isEmpty());

    // Read from the X server while the box's own loop runs, then closed.
    bool seen = false;
    QElapsedTimer waited;
    waited.start();
    QTimer poll;
    connect(&poll, &QTimer::timeout, this, [&] {
        QWidget* box = QApplication::activeModalWidget();
        if (box == nullptr)
            return;
        if (!x.MappedWindows(QStringLiteral("Application Error")).isEmpty())
            seen = true;
        else if (waited.elapsed() < 15000)
            return;
        box->close();
    });
    poll.start(20);
    app::ShowStartUpFailure(std::make_exception_ptr(calc::EOutOfResources()));
    poll.stop();
    QVERIFY2(seen, "no window on the X server is titled \"Application Error\" alone");
}

QTEST_MAIN(TestSmokeStartUpFailure)
#include "tst_smoke_start_up_failure.moc"
