#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "extended_value.h"

#include <QTest>

#include <cfenv>
#include <cfloat>
#include <optional>

using namespace calc;

namespace {

struct Entries {
    QString height = "32", width = "100", density = "500", loadFactor = "1.1", spacing = "350";
};

BattenInputs Read(const Entries& e) {
    return ReadBattenInputs(e.height.toStdString(), e.width.toStdString(), e.density.toStdString(),
                            e.loadFactor.toStdString(), e.spacing.toStdString());
}

// The text the g1 box shows after "Расчет".
QString G1Text(const Entries& e) { return QString::fromStdString(FormatResult(CalcG1(Read(e)))); }

// The text the g box shows for a g1 text and a roof-angle list position.
QString GText(const QString& g1Text, int anglePosition) {
    const Extended v = ParseEntry(g1Text.toStdString());
    return QString::fromStdString(FormatResult(CalcG(v, RoofAngleTable(anglePosition).value())));
}

enum class Step { Read, G1 };

} // namespace

Q_DECLARE_METATYPE(Entries)

class TestBattenWeight : public QObject {
    Q_OBJECT

private slots:
    void init();

    void workedExample();
    void millimetreFields_data();
    void millimetreFields();
    void g1Exact_data();
    void g1Exact();
    void gExact_data();
    void gExact();
    void g1Text_data();
    void g1Text();
    void gByAngle_data();
    void gByAngle();
    void failures_data();
    void failures();
    void gOverflow_data();
    void gOverflow();
    void commaMark();
    void nothingLeftBehindAfterFailure();
    void roofAngleTable_data();
    void roofAngleTable();
    void loadFactorTable_data();
    void loadFactorTable();
};

void TestBattenWeight::init() {
    SetArithmeticMode();
    // Where the software path is the only one, setting the mode does
    // nothing; the flags checked below must be only the calculation's own.
    std::feclearexcept(FE_ALL_EXCEPT);
    DecimalMark = '.';
}

// Bit for bit: each field, 32 / 1000 rounded to extended and then to double,
// lands on the double nearest to 0.032 (and so on), and g1 on the double
// nearest to 5.028571428571429.
void TestBattenWeight::workedExample() {
    const BattenInputs in = Read(Entries{});
    QCOMPARE(Bits(in.Height), Bits(0.032));
    QCOMPARE(Bits(in.Width), Bits(0.1));
    QCOMPARE(Bits(in.Density), Bits(500.0));
    QCOMPARE(Bits(in.LoadFactor), Bits(1.1));
    QCOMPARE(Bits(in.Spacing), Bits(0.35));
    QCOMPARE(Bits(CalcG1(in)), Bits(5.028571428571429));
    QCOMPARE(Bits(CalcG1(in)), Bits(0x1.41d41d41d41d5p+2));
    QCOMPARE(G1Text(Entries{}), QString("5.0"));
}

// A millimetre field of 19 significant digits, read to the nearest extended
// number, divided by 1000 in extended and rounded to double, to the last bit.
// Worked out in exact fractions; each row sits where another way of taking
// the thousandth moves the last bit: multiplying by 0.001 in extended, by
// 0.001 as a double, in double throughout, or dividing in double.
void TestBattenWeight::millimetreFields_data() {
    QTest::addColumn<QString>("field"); // height, width or spacing
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value"); // in m
    // · 0.001 in extended: 0x1.9d2f899d6eaa4p-4.
    QTest::newRow("bб 100.8754134735832600") << "width" << "100.8754134735832600" << 0x1.9d2f899d6eaa5p-4;
    // · 0.001 as a double, in extended: 0x1.99ef2db7ca084p-4.
    QTest::newRow("bб 100.0816140991692061") << "width" << "100.0816140991692061" << 0x1.99ef2db7ca083p-4;
    // · 0.001 in double: 0x1.8012dbc4d3a3bp+0.
    QTest::newRow("Sб 1500.287757447621682") << "spacing" << "1500.287757447621682" << 0x1.8012dbc4d3a3ap+0;
    // / 1000 in double, and · 0.001 in double: 0x1.0c50a21371f16p-5.
    QTest::newRow("hб 32.75329261265206427") << "height" << "32.75329261265206427" << 0x1.0c50a21371f15p-5;
    // · 0.001 in extended, and / 1000 in double: 0x1.80223438fa3bbp+0.
    QTest::newRow("Sб 1500.521911535755204") << "spacing" << "1500.521911535755204" << 0x1.80223438fa3bcp+0;
}

void TestBattenWeight::millimetreFields() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(double, value);
    Entries e;
    (field == "height" ? e.height : field == "width" ? e.width : e.spacing) = text;
    const BattenInputs in = Read(e);
    QCOMPARE(Bits(field == "height" ? in.Height : field == "width" ? in.Width : in.Spacing), Bits(value));
}

// g1 to the last bit. The values were worked out in exact fractions, every
// step rounded as the model rounds it (the fields to double after the
// division by 1000 in extended; the three products and the division to a
// 64-bit significand; g1 to 53 bits; nearest, ties to even). Some rows sit
// where a step rounded to 53 bits instead of 64 moves the last bit of g1;
// those are named by the step.
void TestBattenWeight::g1Exact_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<double>("g1");

    Entries e;
    QTest::newRow("start values 5.028571428571429") << e << 0x1.41d41d41d41d5p+2;
    e = {};
    e.width = "32";
    // hб·bб in double would give 0x1.9bf0c94a05443p+0.
    QTest::newRow("hб 32, bб 32: first product") << e << 0x1.9bf0c94a05444p+0;
    e = {};
    e.loadFactor = "1.2";
    // (hб·bб)·p in double would give 0x1.5f15f15f15f16p+2.
    QTest::newRow("Yf 1.2: second product") << e << 0x1.5f15f15f15f17p+2;
    e = {};
    e.loadFactor = "1.3";
    // ·Yf in double would give 0x1.7c57c57c57c58p+2.
    QTest::newRow("Yf 1.3: third product") << e << 0x1.7c57c57c57c59p+2;
    e = {};
    e.width = "60", e.density = "600", e.loadFactor = "1", e.spacing = "300";
    // The exact quotient rounded once, straight to 53 bits, would give
    // 0x1.eb851eb851eb9p+1; every step at 53 bits, 0x1.eb851eb851ebap+1.
    QTest::newRow("hб 32, bб 60, p 600, Yf 1, Sб 300: the division") << e << 0x1.eb851eb851eb8p+1;
    e = {};
    e.loadFactor = "1";
    QTest::newRow("Yf 1: 1.6 / 0.35") << e << 0x1.2492492492493p+2;
    e = {};
    e.height = "-32";
    QTest::newRow("negative height") << e << -0x1.41d41d41d41d5p+2;
    e = {};
    e.height = "500", e.width = "500", e.density = "1", e.loadFactor = "1", e.spacing = "1000";
    QTest::newRow("0.5 · 0.5 = 0.25 exactly") << e << 0x1p-2;
    e = {};
    e.height = "1000", e.width = "1000", e.density = "1e8", e.loadFactor = "1", e.spacing = "1000";
    QTest::newRow("1e8 exactly") << e << 0x1.7d784p+26;
    e = {};
    e.height = "1e-200", e.width = "1e-200";
    QTest::newRow("underflow to +0") << e << 0.0;
    e = {};
    e.density = "-0";
    QTest::newRow("density -0 gives -0") << e << -0.0;
    e = {};
    e.height = "1e-160", e.width = "1e-160";
    // 1e-163 · 1e-163 · 500 · 1.1 / 0.35 = 1.57…e-323, three units of the
    // smallest subnormal double.
    QTest::newRow("subnormal double g1") << e << 0x0.0000000000003p-1022;
}

void TestBattenWeight::g1Exact() {
    QFETCH(Entries, entries);
    QFETCH(double, g1);
    QCOMPARE(Bits(CalcG1(Read(entries))), Bits(g1));
}

void TestBattenWeight::g1Text_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<QString>("g1");

    Entries e;
    QTest::newRow("start values") << e << "5.0";
    e = {};
    e.height = "500", e.width = "500", e.density = "1", e.loadFactor = "1", e.spacing = "1000";
    QTest::newRow("exactly 0.25 rounds up") << e << "0.3";
    e = {};
    e.density = "0";
    QTest::newRow("density 0") << e << "0.0";
    e = {};
    e.height = "-32";
    QTest::newRow("negative height") << e << "-5.0";
    e = {};
    e.height = "1e-200", e.width = "1e-200";
    QTest::newRow("underflow to zero") << e << "0.0";
    e = {};
    e.height = "1000", e.width = "1000", e.density = "1e8", e.loadFactor = "1", e.spacing = "1000";
    QTest::newRow("1E8") << e << "1E8";
    e = {};
    e.loadFactor = "1.3";
    QTest::newRow("load factor 1.3") << e << "5.9";
    e = {};
    e.height = " 32 ", e.spacing = "+350";
    QTest::newRow("spaces and sign") << e << "5.0";
}

void TestBattenWeight::g1Text() {
    QFETCH(Entries, entries);
    QFETCH(QString, g1);
    QCOMPARE(G1Text(entries), g1);
}

void TestBattenWeight::gByAngle_data() {
    QTest::addColumn<QString>("g1");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("g");

    const char* fromStart[] = {"5.2", "5.3", "5.5", "5.8", "6.1", "6.5", "7.1", "7.8", "8.7"};
    for (int p = 0; p < 9; ++p)
        QTest::addRow("5.0 at %d degrees", 15 + 5 * p) << "5.0" << p << fromStart[p];
    QTest::newRow("0.3 at 30 degrees") << "0.3" << 3 << "0.3";
    QTest::newRow("-5.0 at 30 degrees") << "-5.0" << 3 << "-5.8";
    QTest::newRow("start text 0") << "0" << 8 << "0.0";
    QTest::newRow("typed 10 at 45 degrees") << "10" << 6 << "14.1";
    QTest::newRow("5.9 at 45 degrees") << "5.9" << 6 << "8.3";
    QTest::newRow("1E8 at 30 degrees") << "1E8" << 3 << "1.1547344E8";
    QTest::newRow("beyond double, within extended") << "1e4000" << 3 << "1.1547344E4000";
}

void TestBattenWeight::gByAngle() {
    QFETCH(QString, g1);
    QFETCH(int, position);
    QFETCH(QString, g);
    QCOMPARE(GText(g1, position), g);
}

// g to the last bit, from the g1 text: the parsed value divided by the
// cosine, one rounding to a 64-bit significand, worked out in exact fractions.
void TestBattenWeight::gExact_data() {
    QTest::addColumn<QString>("g1");
    QTest::addColumn<int>("position");
    QTest::addColumn<ExtendedValue>("g");
    const long double fromStart[] = {
        0xa.5a1a8043d7b8022p-1L, 0xa.a3677d46cefab91p-1L, 0xb.099b688c266d8a0p-1L,
        0xb.8c1ebe5fc73e1bdp-1L, 0xc.35c35c35c35c6b3p-1L, 0xd.0e095b92619652dp-1L,
        0xe.24eefb4af40d402p-1L, 0xf.8d5665203fb3731p-1L, 0x8.b5f714840391965p+0L};
    for (int p = 0; p < 9; ++p)
        QTest::addRow("5.0 at %d degrees", 15 + 5 * p) << "5.0" << p << ExtendedValue{fromStart[p]};
    QTest::newRow("1E8 at 30 degrees") << "1E8" << 3 << ExtendedValue{0xd.c3f842379337050p+23L};
    QTest::newRow("0 at 30 degrees") << "0" << 3 << ExtendedValue{0.0L};
    QTest::newRow("subnormal 1e-4940 at 30 degrees") << "1e-4940" << 3
                                                     << ExtendedValue{0xe.c0569fbe0000000p-16414L};
    // The largest g1 whose g at 55 degrees stays finite: one unit below the
    // largest extended number.
    QTest::newRow("6.829058783350509792e4931 at 55 degrees")
        << "6.829058783350509792e4931" << 8 << ExtendedValue{0xf.ffffffffffffffep+16380L};
}

void TestBattenWeight::gExact() {
    QFETCH(QString, g1);
    QFETCH(int, position);
    QFETCH(ExtendedValue, g);
    const Extended v = ParseEntry(g1.toStdString());
    QCOMPARE(Bits(CalcG(v, RoofAngleTable(position).value())), Bits(g.value));
}

void TestBattenWeight::failures_data() {
    QTest::addColumn<Entries>("entries");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");

    const QString zeroDivide = "Floating point division by zero";
    Entries e;
    for (const char* spacing : {"0", "-0", ".", "0e5"}) {
        e = {};
        e.spacing = spacing;
        QTest::addRow("spacing %s", spacing) << e << int(Step::G1) << "EZeroDivide" << zeroDivide;
    }
    e = {};
    e.height = "0", e.spacing = "0";
    QTest::newRow("height 0, spacing 0") << e << int(Step::G1) << "EInvalidOp"
                                         << "Invalid floating point operation";
    e = {};
    e.density = "-0", e.spacing = "-0";
    QTest::newRow("negative zeros") << e << int(Step::G1) << "EInvalidOp"
                                    << "Invalid floating point operation";
    e = {};
    e.height = "";
    QTest::newRow("empty height") << e << int(Step::Read) << "EConvertError"
                                  << "'' is not a valid floating point value";
    e = {};
    e.height = "abc", e.spacing = "xyz";
    QTest::newRow("first bad entry reported") << e << int(Step::Read) << "EConvertError"
                                              << "'abc' is not a valid floating point value";
    e = {};
    e.height = "abc", e.spacing = "0";
    QTest::newRow("spacing never read") << e << int(Step::Read) << "EConvertError"
                                        << "'abc' is not a valid floating point value";
    e = {};
    e.density = "1e309", e.spacing = "abc";
    QTest::newRow("density beyond double") << e << int(Step::Read) << "EOverflow"
                                           << "Floating point overflow";
    e = {};
    e.height = "1e312";
    QTest::newRow("height 1e309 m") << e << int(Step::Read) << "EOverflow" << "Floating point overflow";
    e = {};
    e.height = "1e311";
    QTest::newRow("height 1e308 m overflows g1") << e << int(Step::G1) << "EOverflow"
                                                 << "Floating point overflow";
    e = {};
    e.height = "1e300", e.width = "1e300";
    QTest::newRow("inputs fit, g1 does not") << e << int(Step::G1) << "EOverflow"
                                             << "Floating point overflow";
    e = {};
    e.loadFactor = "1,1";
    QTest::newRow("comma under point") << e << int(Step::Read) << "EConvertError"
                                       << "'1,1' is not a valid floating point value";
    e = {};
    e.spacing = " 3 5 0";
    QTest::newRow("message keeps the text") << e << int(Step::Read) << "EConvertError"
                                            << "' 3 5 0' is not a valid floating point value";
}

void TestBattenWeight::failures() {
    QFETCH(Entries, entries);
    QFETCH(int, step);
    QFETCH(QString, className);
    QFETCH(QString, message);

    std::optional<BattenInputs> inputs;
    try {
        inputs = Read(entries);
        QCOMPARE(step, int(Step::G1));
        CalcG1(*inputs);
        QFAIL("no failure");
    } catch (const Exception& failure) {
        QCOMPARE(step, int(inputs ? Step::G1 : Step::Read));
        QCOMPARE(QString::fromLatin1(failure.ClassName()), className);
        QCOMPARE(QString::fromUtf8(failure.what()), message);
        if (className.startsWith("EZero") || className.startsWith("EInvalid") ||
            className.startsWith("EOverflow"))
            QVERIFY(dynamic_cast<const EMathError*>(&failure) != nullptr);
    }
}

void TestBattenWeight::gOverflow_data() {
    QTest::addColumn<QString>("g1");
    QTest::addColumn<int>("position");
    QTest::addColumn<bool>("overflows");
    QTest::newRow("6.8e4931 at 55 degrees fits") << "6.8e4931" << 8 << false;
    QTest::newRow("6.9e4931 at 55 degrees") << "6.9e4931" << 8 << true;
    QTest::newRow("one unit above the last that fits at 55 degrees")
        << "6.829058783350509793e4931" << 8 << true;
    QTest::newRow("largest extended at 15 degrees") << "1.1897e4932" << 0 << true;
}

void TestBattenWeight::gOverflow() {
    QFETCH(QString, g1);
    QFETCH(int, position);
    QFETCH(bool, overflows);
    if (overflows)
        QVERIFY_THROWS_EXCEPTION(EOverflow, GText(g1, position));
    else
        QVERIFY(GText(g1, position).endsWith("E4932"));
}

void TestBattenWeight::commaMark() {
    DecimalMark = ',';
    Entries e;
    e.loadFactor = "1,1";
    QCOMPARE(G1Text(e), QString("5,0"));
    QCOMPARE(GText("5,0", 3), QString("5,8"));
    e.loadFactor = "1.3";
    try {
        G1Text(e);
        QFAIL("accepted");
    } catch (const EConvertError& failure) {
        QCOMPARE(QString::fromUtf8(failure.what()), QString("'1.3' is not a valid floating point value"));
    }
    e.loadFactor = "1";
    QCOMPARE(G1Text(e), QString("4,6"));
}

void TestBattenWeight::nothingLeftBehindAfterFailure() {
    Entries zero;
    zero.spacing = "0";
    Entries invalid;
    invalid.height = "0", invalid.spacing = "0";
    Entries huge;
    huge.height = "1e300", huge.width = "1e300";
    for (const Entries& bad : {zero, invalid, huge}) {
        QVERIFY_THROWS_EXCEPTION(EMathError, CalcG1(Read(bad)));
        QVERIFY(ArithmeticModeIsSet());
        QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
        QCOMPARE(G1Text(Entries{}), QString("5.0"));
    }
    QVERIFY_THROWS_EXCEPTION(EOverflow, GText("1e4932", 8));
    QVERIFY(ArithmeticModeIsSet());
    QCOMPARE(std::fetestexcept(FE_ALL_EXCEPT), 0);
    QCOMPARE(GText("5.0", 3), QString("5.8"));
}

void TestBattenWeight::roofAngleTable_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<double>("cosine");
    const double cosines[] = {0.966, 0.94, 0.906, 0.866, 0.819, 0.766, 0.707, 0.643, 0.574};
    for (int p = 0; p < 9; ++p)
        QTest::addRow("position %d", p) << p << cosines[p];
}

void TestBattenWeight::roofAngleTable() {
    QFETCH(int, position);
    QFETCH(double, cosine);
    QCOMPARE(RoofAngleTable(position), std::optional<double>(cosine));
    QCOMPARE(RoofAngleTable(-1), std::nullopt);
    QCOMPARE(RoofAngleTable(9), std::nullopt);
    QCOMPARE(Bits(CosAlpha), Bits(0.866));
}

void TestBattenWeight::loadFactorTable_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("text");
    const char* point[] = {"1.1", "1.2", "1.3", "1"};
    const char* comma[] = {"1,1", "1,2", "1,3", "1"};
    for (int p = 0; p < 4; ++p) {
        QTest::addRow("point, position %d", p) << '.' << p << point[p];
        QTest::addRow("comma, position %d", p) << ',' << p << comma[p];
    }
}

void TestBattenWeight::loadFactorTable() {
    QFETCH(char, mark);
    QFETCH(int, position);
    QFETCH(QString, text);
    test::DecimalMarkScope scope(mark);
    QCOMPARE(QString::fromStdString(FormatFactor(LoadFactorTable(position).value())), text);
    QVERIFY(!LoadFactorTable(-1).has_value());
    QVERIFY(!LoadFactorTable(4).has_value());
    const long double exact[] = {1.1L, 1.2L, 1.3L, 1.0L};
    QVERIFY(SameExtended(LoadFactorTable(position).value(), FromLongDouble(exact[position])));
}

QTEST_APPLESS_MAIN(TestBattenWeight)
#include "tst_batten_weight.moc"
