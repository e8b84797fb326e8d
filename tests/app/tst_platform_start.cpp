// A start where no window platform can be had: the program says in one line
// on standard error what is missing and ends with exit code 1, instead of
// aborting. The line's wording first, then the real program started as a
// child without a display, with a display that does not answer and with a
// platform that does not exist.

#include "app/platform_start.h"

#include <QProcess>
#include <QtTest>

namespace {

// Null where the variable is not set.
const char* Value(const QString& value) {
    static QList<QByteArray> kept;
    if (value == QStringLiteral("(unset)"))
        return nullptr;
    kept << value.toLocal8Bit();
    return kept.back().constData();
}

} // namespace

class TestPlatformStart : public QObject {
    Q_OBJECT

private slots:
    void message_data();
    void message();
    void program_data();
    void program();
};

void TestPlatformStart::message_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<QString>("line");

    const QString none = QStringLiteral("(unset)");
    const QString opened = QStringLiteral("batten-weight: no display could be opened: ");
    QTest::newRow("nothing set") << none << none << none
                                 << opened + "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("empty DISPLAY") << none << "" << none
                                   << opened + "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("xcb, only WAYLAND_DISPLAY") << "xcb" << none << "wayland-0"
                                               << opened + "DISPLAY is not set";
    QTest::newRow("DISPLAY :99 silent") << none << ":99" << none
                                        << opened + "the X display \":99\" named by DISPLAY does not answer";
    QTest::newRow("xcb with an option, DISPLAY :5") << "xcb:nograb" << ":5" << none
                                                    << opened + "the X display \":5\" named by DISPLAY does not answer";
    QTest::newRow("wayland, none") << "wayland" << ":0" << none << opened + "WAYLAND_DISPLAY is not set";
    QTest::newRow("wayland-egl, silent") << "wayland-egl" << none << "w-1"
                                         << opened + "the Wayland display \"w-1\" named by WAYLAND_DISPLAY does not answer";
    QTest::newRow("no such platform") << "nosuchplatform" << ":0" << none
                                      << "batten-weight: the window platform \"nosuchplatform\" named by "
                                         "QT_QPA_PLATFORM could not be started";
}

void TestPlatformStart::message() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    QFETCH(QString, line);
    QCOMPARE(app::NoPlatformMessage(QStringLiteral("batten-weight"), Value(platform), Value(display),
                                    Value(wayland)),
             line);
}

void TestPlatformStart::program_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("line");

    const QString none = QStringLiteral("(unset)");
    const QString opened = QStringLiteral("batten-weight: no display could be opened: ");
    QTest::newRow("no display, default platform")
        << none << none << opened + "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("no display, xcb") << "xcb" << none << opened + "DISPLAY is not set";
    // No X server takes so high a number here.
    QTest::newRow("a display that does not answer")
        << none << ":4093" << opened + "the X display \":4093\" named by DISPLAY does not answer";
    QTest::newRow("no such platform") << "nosuchplatform" << none
                                      << "batten-weight: the window platform \"nosuchplatform\" named by "
                                         "QT_QPA_PLATFORM could not be started";
}

void TestPlatformStart::program() {
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, line);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        environment.remove(QString::fromLatin1(name));
    if (platform != QStringLiteral("(unset)"))
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    if (display != QStringLiteral("(unset)"))
        environment.insert(QStringLiteral("DISPLAY"), display);

    QProcess child;
    child.setProcessEnvironment(environment);
    child.start(QStringLiteral(BW_PROGRAM), {});
    QVERIFY2(child.waitForStarted(), qPrintable(child.errorString()));
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    QCOMPARE(QString::fromLocal8Bit(child.readAllStandardError()), line + '\n');
    QCOMPARE(child.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestPlatformStart)
#include "tst_platform_start.moc"
