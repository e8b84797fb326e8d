// The site button of the window (ui/window/Unit1.cpp's SpeedButton1, the
// greeting of ui/boxes/greeting_dialog.cpp and the visit of
// ui/boxes/site_visit.cpp): a click greets, and every way of closing the
// greeting opens the site address once, only after the close; a pending g is
// shown while the greeting is up; a press that is released off the button
// does nothing. The addresses go to a catcher of this test, never a browser.

#include "box_watch.h"
#include "url_catcher.h"
#include "window_driver.h"
#include "window_fixture.h"

#include "app/application_setup.h"
#include "ui/boxes/greeting_dialog.h"
#include "rules/site_address.h"
#include "ui/controls/TButton.h"
#include "ui/controls/TEdit.h"
#include "ui/controls/TSpeedButton.h"
#include "ui/window/Unit1.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

using test::ModalWatch;
using ui::TForm1;

namespace {

using Close = test::Answering;
using test::IsGreeting;

} // namespace

class TestWindowSite : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { app::SetUpApplication(); }

    void greetingThenSite_data();
    void greetingThenSite();
    void gShownWhileGreetingIsUp();
    void releasedOffTheButtonDoesNothing();
};

void TestWindowSite::greetingThenSite_data() {
    QTest::addColumn<int>("closing");
    QTest::addRow("OK") << int(Close::OkClick);
    QTest::addRow("Enter") << int(Close::Return);
    QTest::addRow("Escape") << int(Close::Escape);
    QTest::addRow("close box") << int(Close::CloseBox);
}

void TestWindowSite::greetingThenSite() {
    QFETCH(int, closing);
    const auto how = Close(closing);
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    test::UrlCatcher catcher;

    test::BoxSeen seen;
    int openedBeforeClose = -1;
    ModalWatch watch(IsGreeting, [&](QWidget* widget) {
        seen = test::Look(widget, form);
        openedBeforeClose = int(catcher.opened.size());
        test::Answer(widget, how);
    });
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);

    QVERIFY(watch.Seen());
    QCOMPARE(seen.title, QStringLiteral("Вес обрешетки"));
    QCOMPARE(seen.text, QStringLiteral("Приглашаю к себе."));
    QCOMPARE(seen.buttons, 1);
    QVERIFY(seen.hasOk);
    QVERIFY(!seen.mainEnabled);
    QCOMPARE(openedBeforeClose, 0);
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.opened.front(), QUrl(QString::fromLatin1(rules::SiteAddress)));
    QCOMPARE(catcher.openedWhileBoxUp, 0);
    QVERIFY(form.isEnabled());
    QTRY_COMPARE(QApplication::activeWindow(), &form);
    QVERIFY(form.findChild<ui::GreetingDialog*>() == nullptr);
}

void TestWindowSite::gShownWhileGreetingIsUp() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    test::UrlCatcher catcher;
    QString gWhileUp;
    ModalWatch watch(IsGreeting, [&](QWidget* widget) {
        fixture.Pass(500);
        gWhileUp = form.Edit2->Text();
        test::Answer(widget, Close::OkClick);
    });
    QTest::mouseClick(form.Button1, Qt::LeftButton);
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    QVERIFY(watch.Seen());
    // 5.0 / 0.866 = 5.773…
    QCOMPARE(gWhileUp, QStringLiteral("5.8"));
    QCOMPARE(catcher.opened.size(), 1);
    QCOMPARE(catcher.openedWhileBoxUp, 0);
}

void TestWindowSite::releasedOffTheButtonDoesNothing() {
    test::WindowFixture fixture;
    TForm1& form = fixture.Form();
    QVERIFY(fixture.ShowActive());
    test::UrlCatcher catcher;
    QSignalSpy clicks(form.SpeedButton1, &ui::TSpeedButton::Click);
    ModalWatch noGreeting(test::AnyOf(), [](QWidget* widget) { widget->close(); });

    const QPoint off = form.SpeedButton1->rect().center() + QPoint(0, -60);
    QTest::mousePress(form.SpeedButton1, Qt::LeftButton, Qt::NoModifier, form.SpeedButton1->rect().center());
    QTest::mouseMove(form.SpeedButton1, off);
    QTest::mouseRelease(form.SpeedButton1, Qt::LeftButton, Qt::NoModifier, off);
    // Read once whatever the release posted has been handled.
    QCoreApplication::processEvents();

    QCOMPARE(clicks.count(), 0);
    QVERIFY(!noGreeting.Seen());
    QVERIFY(catcher.opened.isEmpty());
    QVERIFY(form.isEnabled());
}

QTEST_MAIN(TestWindowSite)
#include "tst_window_site.moc"
