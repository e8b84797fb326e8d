#include "calc/failures.h"

#include <QTest>

#include <functional>
#include <memory>
#include <type_traits>

using namespace calc;

class TestFailures : public QObject {
    Q_OBJECT

private slots:
    void messageAndClass_data();
    void messageAndClass();
    void hierarchy();
    void convertErrorKeepsTextUnchanged_data();
    void convertErrorKeepsTextUnchanged();
};

void TestFailures::messageAndClass_data() {
    QTest::addColumn<std::shared_ptr<Exception>>("failure");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("className");

    QTest::newRow("convert abc") << std::shared_ptr<Exception>(new EConvertError("abc"))
                                 << "'abc' is not a valid floating point value" << "EConvertError";
    QTest::newRow("convert empty") << std::shared_ptr<Exception>(new EConvertError(""))
                                   << "'' is not a valid floating point value" << "EConvertError";
    QTest::newRow("zero divide") << std::shared_ptr<Exception>(new EZeroDivide)
                                 << "Floating point division by zero" << "EZeroDivide";
    QTest::newRow("invalid op") << std::shared_ptr<Exception>(new EInvalidOp)
                                << "Invalid floating point operation" << "EInvalidOp";
    QTest::newRow("overflow") << std::shared_ptr<Exception>(new EOverflow)
                              << "Floating point overflow" << "EOverflow";
    QTest::newRow("out of resources") << std::shared_ptr<Exception>(new EOutOfResources)
                                      << "Not enough timers available" << "EOutOfResources";
}

void TestFailures::messageAndClass() {
    QFETCH(std::shared_ptr<Exception>, failure);
    QFETCH(QString, message);
    QFETCH(QString, className);
    QCOMPARE(QString::fromUtf8(failure->what()), message);
    QCOMPARE(QString::fromLatin1(failure->ClassName()), className);
}

void TestFailures::hierarchy() {
    const auto isMathError = [](const std::function<void()>& raise) {
        try {
            raise();
        } catch (const EMathError&) {
            return true;
        } catch (...) {
        }
        return false;
    };
    QVERIFY(isMathError([] { throw EZeroDivide(); }));
    QVERIFY(isMathError([] { throw EInvalidOp(); }));
    QVERIFY(isMathError([] { throw EOverflow(); }));
    QVERIFY(!isMathError([] { throw EConvertError("x"); }));
    QVERIFY(!isMathError([] { throw EOutOfResources(); }));

    EOverflow overflow;
    QVERIFY(dynamic_cast<EExternal*>(&overflow) != nullptr);
    QVERIFY(dynamic_cast<std::exception*>(&overflow) != nullptr);
    static_assert(!std::is_base_of_v<EExternal, EOutOfResources>);
    static_assert(!std::is_base_of_v<EExternal, EConvertError>);
}

void TestFailures::convertErrorKeepsTextUnchanged_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("spaces around") << " 1.1 ";
    QTest::newRow("cyrillic") << "абв";
    QTest::newRow("tab") << "\t1";
    QTest::newRow("percent sign") << "%s%d";
}

void TestFailures::convertErrorKeepsTextUnchanged() {
    QFETCH(QString, text);
    const EConvertError failure(text.toStdString());
    QCOMPARE(QString::fromUtf8(failure.what()), "'" + text + "' is not a valid floating point value");
}

QTEST_APPLESS_MAIN(TestFailures)
#include "tst_failures.moc"
