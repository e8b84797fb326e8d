// The built program on a real X server: it maps one window titled
// "Вес обрешетки" at its place with its icon, and ends with exit code 0 when
// that window is closed the way a window manager closes it for the user.
// Run on a private X server without a window manager (scripts/x_session.sh).

#include "x_display.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QtTest>

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

} // namespace

class TestSmoke : public QObject {
    Q_OBJECT

private slots:
    void startsShowsOneWindowAndClosesWithZero();
};

void TestSmoke::startsShowsOneWindowAndClosesWithZero() {
    const QByteArray screen = qgetenv("DISPLAY");
    QVERIFY2(!screen.isEmpty(), "no X server: run under scripts/x_session.sh");
    XDisplay display(screen);
    QVERIFY(display.IsOpen());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("QT_QPA_PLATFORM");
    environment.remove("WAYLAND_DISPLAY");
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(BW_PROGRAM), {});
    QVERIFY(program.waitForStarted(10000));

    QVector<XWindowInfo> windows;
    QTRY_VERIFY_WITH_TIMEOUT(!(windows = display.MappedWindows(kTitle)).isEmpty(), 20000);
    QCOMPARE(windows.size(), 1);
    const XWindowInfo& window = windows.front();
    // No window manager: no frame, so the window is its outer size.
    QCOMPARE(window.geometry, QRect(342, 120, 331, 388));
    QVERIFY(window.takesDelete);

    const QVector<quint32> icon = display.Icon(window.id, 32);
    QCOMPARE(icon.size(), 32 * 32);
    QCOMPARE(icon[0], 0xFFFFFFFFu);           // white ground
    QCOMPARE(icon[5 * 32 + 8], 0xFF008080u);  // teal letter, top of its left stroke
    QCOMPARE(icon[24 * 32 + 12], 0xFF008080u); // and its foot

    display.RequestClose(window.id);
    QVERIFY(program.waitForFinished(10000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

QTEST_GUILESS_MAIN(TestSmoke)
#include "tst_smoke.moc"
