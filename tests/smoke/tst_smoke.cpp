// The built program on a real X server: it maps one window titled
// "Вес обрешетки" at its place with its icon, and ends with exit code 0 when
// that window is closed the way a window manager closes it for the user.

#include "x_display.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QtTest>

namespace {

const QString kTitle = QStringLiteral("Вес обрешетки");

// Xvfb on the first free display number, which it reports on its standard
// output once it accepts clients.
class VirtualServer {
public:
    bool Start() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (program.isEmpty())
            return false;
        process_.start(program, {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp"});
        if (!process_.waitForStarted(10000))
            return false;
        QByteArray out;
        while (!out.contains('\n') && process_.waitForReadyRead(20000))
            out += process_.readAllStandardOutput();
        bool ok = false;
        const int number = out.trimmed().toInt(&ok);
        if (ok)
            display_ = ":" + QByteArray::number(number);
        return ok;
    }

    ~VirtualServer() {
        if (process_.state() != QProcess::NotRunning) {
            process_.terminate();
            if (!process_.waitForFinished(5000))
                process_.kill();
            process_.waitForFinished(5000);
        }
    }

    QByteArray Display() const { return display_; }

private:
    QProcess process_;
    QByteArray display_;
};

} // namespace

class TestSmoke : public QObject {
    Q_OBJECT

private slots:
    void startsShowsOneWindowAndClosesWithZero();
};

void TestSmoke::startsShowsOneWindowAndClosesWithZero() {
    VirtualServer server;
    QVERIFY2(server.Start(), "Xvfb could not be started");
    XDisplay display(server.Display());
    QVERIFY(display.IsOpen());

    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", QString::fromLatin1(server.Display()));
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
