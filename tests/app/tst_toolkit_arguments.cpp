// The command line is not read: the window started with any arguments, Qt's
// own options among them, is the window started with none, and nothing is
// said about them. Each case starts this test's program again as a child that
// makes the application as the program does (ToolkitArguments, then the
// window) and reports what Qt's options would have changed; the platform
// comes from QT_QPA_PLATFORM alone.

#include "app/application_setup.h"
#include "app/toolkit_arguments.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QIcon>
#include <QImage>
#include <QProcess>
#include <QProxyStyle>
#include <QStyle>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <cstdio>

namespace {

const char kChild[] = "BW_COMMAND_LINE_CHILD";

// The icon's picture at 32 x 32, as a checksum of its pixels.
QString IconDigest(const QIcon& icon) {
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    const QByteArray pixels(reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes());
    return QString::fromLatin1(QCryptographicHash::hash(pixels, QCryptographicHash::Sha1).toHex());
}

// The style under the program's own proxy, by its class.
QString StyleName() {
    QStyle* style = QApplication::style();
    if (auto* proxy = qobject_cast<QProxyStyle*>(style))
        style = proxy->baseStyle();
    return QString::fromLatin1(style->metaObject()->className());
}

// The child: what the window looks like once shown, one "key=value" a line.
int RunChild(int argc, char** argv) {
    app::ToolkitArguments arguments(argc, argv);
    QApplication application(arguments.Count(), arguments.Values());
    app::SetUpApplication();
    ui::TForm1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 2;
    const QRect frame = form.frameGeometry();
    const QStringList lines{
        "title=" + form.windowHandle()->title(),
        QStringLiteral("direction=%1").arg(form.isRightToLeft() ? "rtl" : "ltr"),
        QStringLiteral("application direction=%1")
            .arg(QGuiApplication::isRightToLeft() ? "rtl" : "ltr"),
        QStringLiteral("frame=%1,%2 %3x%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()),
        "style sheet=" + qApp->styleSheet(),
        "style=" + StyleName(),
        "platform=" + QGuiApplication::platformName(),
        "icon=" + IconDigest(form.windowHandle()->icon()),
        "arguments=" + QString::number(QCoreApplication::arguments().size()),
        "name=" + QCoreApplication::applicationName(),
    };
    std::fputs(qPrintable(lines.join('\n') + '\n'), stdout);
    return 0;
}

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

Run StartChild(const QStringList& arguments) {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(kChild, "1");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    // An option that chose another platform would find no display to use.
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    Run run;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
        return run;
    }
    run.exitCode = child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
    run.out = QString::fromUtf8(child.readAllStandardOutput());
    run.err = QString::fromUtf8(child.readAllStandardError());
    return run;
}

} // namespace

class TestToolkitArguments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void toolkitArguments_data();
    void toolkitArguments();
    void argumentsChangeNothing_data();
    void argumentsChangeNothing();

private:
    QTemporaryDir dir_;
    QString styleSheet_;
    QString icon_;
    Run plain_;
};

void TestToolkitArguments::initTestCase() {
    QVERIFY(dir_.isValid());
    styleSheet_ = dir_.filePath("red.qss");
    QFile sheet(styleSheet_);
    QVERIFY(sheet.open(QIODevice::WriteOnly));
    sheet.write("QWidget { background: red; }\n");
    sheet.close();
    icon_ = dir_.filePath("green.png");
    QImage green(16, 16, QImage::Format_ARGB32);
    green.fill(Qt::green);
    QVERIFY(green.save(icon_));

    plain_ = StartChild({});
    QCOMPARE(plain_.exitCode, 0);
    // What the window is without arguments: the program's own title, left
    // to right, the platform of the environment, no style sheet.
    const QStringList lines = plain_.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.contains("title=Вес обрешетки"), qPrintable(plain_.out));
    QVERIFY(lines.contains("direction=ltr"));
    QVERIFY(lines.contains("application direction=ltr"));
    QVERIFY(lines.contains("platform=offscreen"));
    QVERIFY(lines.contains("style sheet="));
    QVERIFY(lines.contains("arguments=1"));
}

void TestToolkitArguments::toolkitArguments_data() {
    QTest::addColumn<QByteArrayList>("given");
    QTest::addColumn<QByteArray>("name");
    QTest::addRow("batten-weight -reverse -qwindowtitle other -> batten-weight")
        << QByteArrayList{"batten-weight", "-reverse", "-qwindowtitle", "other"}
        << QByteArray("batten-weight");
    QTest::addRow("/usr/bin/batten-weight -> itself")
        << QByteArrayList{"/usr/bin/batten-weight"} << QByteArray("/usr/bin/batten-weight");
    QTest::addRow("no arguments at all -> batten-weight") << QByteArrayList{}
                                                          << QByteArray("batten-weight");
}

void TestToolkitArguments::toolkitArguments() {
    QFETCH(QByteArrayList, given);
    QFETCH(QByteArray, name);
    std::vector<char*> argv;
    for (QByteArray& argument : given)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    app::ToolkitArguments arguments(int(given.size()), argv.data());
    QCOMPARE(arguments.Count(), 1);
    QCOMPARE(QByteArray(arguments.Values()[0]), name);
    QCOMPARE(arguments.Values()[1], nullptr);
}

void TestToolkitArguments::argumentsChangeNothing_data() {
    QTest::addColumn<QStringList>("arguments");
    const auto row = [](const QStringList& arguments) {
        QTest::newRow(qPrintable(arguments.join(' '))) << arguments;
    };
    row({"-qwindowtitle", "other"});
    row({"-reverse"});
    row({"-qwindowgeometry", "120x80+5+7"});
    row({"-geometry", "120x80+5+7"});
    row({"-stylesheet", "STYLESHEET"});
    row({"-stylesheet=STYLESHEET"});
    row({"-style", "windows"});
    row({"-style=windows"});
    row({"-platform", "minimal"});
    row({"-platform", "xcb"});
    row({"-qwindowicon", "ICON"});
    row({"-widgetcount"});
    row({"-session", "x"});
    row({"-plugin", "evdevkeyboard"});
    row({"--help"});
    row({"file.txt", "-", "--", "-reverse"});
    row({"-reverse", "-qwindowtitle", "other", "-qwindowgeometry", "1x1+0+0", "-stylesheet",
         "STYLESHEET", "-platform", "minimal"});
}

void TestToolkitArguments::argumentsChangeNothing() {
    QFETCH(QStringList, arguments);
    arguments.replaceInStrings("STYLESHEET", styleSheet_);
    arguments.replaceInStrings("ICON", icon_);
    const Run run = StartChild(arguments);
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.out, plain_.out);
    QCOMPARE(run.err, plain_.err); // not a word about the arguments
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(kChild))
        return RunChild(argc, argv);
    QApplication application(argc, argv);
    TestToolkitArguments test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_toolkit_arguments.moc"
