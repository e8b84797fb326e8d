// What start-up gives the whole application (app/application_setup.cpp,
// app/hint_timing_style.cpp, app/locale_watch.cpp, app/start_up_failure.cpp, and
// the icon of ui/application_icon.cpp): title, desktop entry, icon, hint
// timing, the decimal mark following locale changes, and the box of a
// start-up that could not build the window.

#include "app/app_id.h"
#include "app/application_setup.h"
#include "app/start_up_failure.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "locale_check.h"
#include "ui/application_icon.h"
#include "ui/controls/TComboBox.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/window/Unit1.h"
#include "box_watch.h"
#include "window_fixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QStyle>
#include <QToolTip>
#include <QtTest>

#include <clocale>
#include <cstdlib>
#include <stdexcept>
#include <string>

Q_DECLARE_METATYPE(std::exception_ptr)

using ui::TForm1;

class TestApplicationSetup : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void applicationTitle();
    void icon();
    void hintDelays();
    void hintShowsAndGoesAway_data();
    void hintShowsAndGoesAway();
    void localeChangeReadsDecimalMark_data();
    void localeChangeReadsDecimalMark();
    void startUpFailureBox_data();
    void startUpFailureBox();
};

void TestApplicationSetup::applicationTitle() {
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("Вес обрешетки"));
    // The name of the installed desktop entry, without ".desktop".
    QCOMPARE(QGuiApplication::desktopFileName(), QString::fromLatin1(app::AppId));
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QCOMPARE(form.windowTitle(), QGuiApplication::applicationDisplayName());
}

void TestApplicationSetup::icon() {
    const QIcon icon = ui::ApplicationIcon();
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QApplication::windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), image);
    QCOMPARE(image.size(), QSize(32, 32));

    const QRgb white = qRgb(255, 255, 255), teal = qRgb(0, 128, 128), grey = qRgb(128, 128, 128),
               silver = qRgb(192, 192, 192);
    int top = 32, bottom = -1, left = 32, right = -1, tealCount = 0, edgeCount = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const QRgb pixel = image.pixel(x, y);
            QCOMPARE(qAlpha(pixel), 255); // fully opaque
            const QRgb colour = pixel | 0xFF000000u;
            QVERIFY2(colour == white || colour == teal || colour == grey || colour == silver,
                     qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
            if (colour == white)
                continue;
            tealCount += colour == teal;
            edgeCount += colour != teal;
            top = std::min(top, y);
            bottom = std::max(bottom, y);
            left = std::min(left, x);
            right = std::max(right, x);
        }
    QCOMPARE(top, 5);
    QCOMPARE(bottom, 24);
    QCOMPARE(left, 7);
    QCOMPARE(right, 24);
    QVERIFY(tealCount > edgeCount); // a teal letter with a few smoothing pixels
    QVERIFY(edgeCount > 0);
}

void TestApplicationSetup::hintDelays() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QCOMPARE(form.ComboBox6->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 500);
    QCOMPARE(form.SpeedButton1->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 2500);
}

void TestApplicationSetup::hintShowsAndGoesAway_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("hint");
    QTest::addRow("ComboBox6 выбрать") << "ComboBox6" << "выбрать";
    QTest::addRow("SpeedButton1 Мой сайт") << "SpeedButton1" << "Мой сайт";
}

void TestApplicationSetup::hintShowsAndGoesAway() {
    QFETCH(QString, name);
    QFETCH(QString, hint);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    auto* control = form.findChild<QWidget*>(name);
    QVERIFY(control != nullptr);

    QElapsedTimer clock;
    clock.start();
    QTest::mouseMove(control, control->rect().center());
    QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 10000);
    const qint64 shownAfter = clock.elapsed();
    QCOMPARE(QToolTip::text(), hint);
    QVERIFY2(shownAfter >= 450, qPrintable(QString::number(shownAfter)));

    clock.restart();
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 50000);
    const qint64 hiddenAfter = clock.elapsed();
    QVERIFY2(hiddenAfter >= 2300, qPrintable(QString::number(hiddenAfter)));
}

void TestApplicationSetup::localeChangeReadsDecimalMark_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<bool>("made"); // made by the suite's set-up, found through LOCPATH
    QTest::addColumn<char>("mark");
    QTest::addRow("ru_RU.UTF-8 comma") << QByteArray("ru_RU.UTF-8") << false << ',';
    QTest::addRow("C point") << QByteArray("C") << false << '.';
    // tests/app/decimal_digit_locale: a digit is no decimal mark, the point
    // is taken.
    QTest::addRow("xx_DIGIT.UTF-8 digit 5 -> point") << QByteArray("xx_DIGIT.UTF-8") << true << '.';
}

void TestApplicationSetup::localeChangeReadsDecimalMark() {
    QFETCH(QByteArray, locale);
    QFETCH(bool, made);
    QFETCH(char, mark);
    const QByteArray saved = qgetenv("LC_ALL");
    if (made) {
        const QByteArray folder = qgetenv("BW_TEST_LOCALES");
        if (folder.isEmpty())
            QFAIL("BW_TEST_LOCALES names no folder: run the suite through ctest, whose set-up makes the locale");
        qputenv("LOCPATH", folder);
    }
    const struct LocPathBack {
        bool made;
        ~LocPathBack() {
            if (made)
                qunsetenv("LOCPATH");
        }
    } locPathBack{made};
    if (!test::LocaleInstalled(locale.constData()))
        QFAIL(test::MissingLocale(locale.constData()).c_str());
    qputenv("LC_ALL", locale);

    test::WindowFixture fixture(mark == ',' ? '.' : ',');
    TForm1& form = fixture.Form();
    const QString loadFactor = form.ComboBox4->Text();
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(&form, &change);
    const char afterWindowEvent = calc::DecimalMark;
    calc::DecimalMark = mark == ',' ? '.' : ',';
    QApplication::sendEvent(qApp, &change);
    const char afterApplicationEvent = calc::DecimalMark;

    if (saved.isNull())
        qunsetenv("LC_ALL");
    else
        qputenv("LC_ALL", saved);
    QCOMPARE(afterWindowEvent, mark);
    QCOMPARE(afterApplicationEvent, mark);
    QCOMPARE(form.ComboBox4->Text(), loadFactor); // texts shown are not rewritten
}

void TestApplicationSetup::startUpFailureBox_data() {
    QTest::addColumn<std::exception_ptr>("failure");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message"); // the second line
    QTest::addRow("EOutOfResources") << std::make_exception_ptr(calc::EOutOfResources())
                                     << "EOutOfResources" << "Not enough timers available.";
    // Plain text, never markup, and whole past a NUL character.
    const std::string quoted = std::string("<b>a") + '\0' + "b</b>";
    QTest::addRow("EConvertError '<b>a', NUL, 'b</b>'")
        << std::make_exception_ptr(calc::EConvertError(quoted)) << "EConvertError"
        << QString("'<b>a") + QChar(0) + "b</b>' is not a valid floating point value.";
    QTest::addRow("runtime_error '<i>x</i>'")
        << std::make_exception_ptr(std::runtime_error("<i>x</i>")) << "Exception" << "<i>x</i>.";
    QTest::addRow("runtime_error 'Creating the window failed (no handle)'")
        << std::make_exception_ptr(std::runtime_error("Creating the window failed (no handle)"))
        << "Exception" << "Creating the window failed (no handle).";
}

void TestApplicationSetup::startUpFailureBox() {
    QFETCH(std::exception_ptr, failure);
    QFETCH(QString, className);
    QFETCH(QString, message);
    test::BoxSeen seen;
    test::ModalWatch watch(test::IsFailureBox, [&](QWidget* box) {
        seen = test::Look(box, nullptr);
        test::ClickOk(box);
    });
    app::ShowStartUpFailure(failure);
    QGuiApplication::setApplicationDisplayName(app::ApplicationTitle());

    QVERIFY(watch.Seen());
    const QString text = seen.text;
    QCOMPARE(seen.title, QStringLiteral("Application Error"));
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.buttons, 1);
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QVERIFY2(text.startsWith("Exception " + className + " in module " + program + " at "), qPrintable(text));
    QCOMPARE(text.section('\n', 1), message);
    QCOMPARE(text.count('\n'), 1);
    const QString address = text.section(" at ", 1).section('.', 0, 0);
    QCOMPARE(address.size(), 8);
}

QTEST_MAIN(TestApplicationSetup)
#include "tst_application_setup.moc"
