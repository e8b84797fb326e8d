#include "calc/arithmetic_mode.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "extended_value.h"
#include "locale_check.h"

#include <QRandomGenerator>
#include <QTest>

#include <cfloat>
#include <clocale>
#include <cstring>
#include <string>

using namespace calc;

namespace {

void AddValueRow(const char* tag, const std::string& text, ExtendedValue expected) {
    QTest::newRow(tag) << QString::fromStdString(text) << expected;
}

} // namespace

class TestNumberText : public QObject {
    Q_OBJECT

private slots:
    void parseAccepts_data();
    void parseAccepts();
    void parseRejects_data();
    void parseRejects();
    void parseCommaMark_data();
    void parseCommaMark();
    void parseLeavesArithmeticMode();

    void formatResult_data();
    void formatResult();
    void formatResultCommaMark_data();
    void formatResultCommaMark();
    void formatFactor_data();
    void formatFactor();
    void eighteenDigits_data();
    void eighteenDigits();

    void resultTextRoundTrips_data();
    void resultTextRoundTrips();

    void readDecimalMarkFromLocale_data();
    void readDecimalMarkFromLocale();
};

void TestNumberText::parseAccepts_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<ExtendedValue>("expected");

    AddValueRow("plain 32", "32", 32);
    AddValueRow("spaces around 32", " 32 ", 32);
    AddValueRow("plus 32", "+32", 32);
    AddValueRow("leading zeros 0032", "0032", 32);
    AddValueRow("minus 32", "-32", -32);
    AddValueRow("mark alone", ".", 0);
    AddValueRow("plus mark", "+.", 0);
    AddValueRow("minus zero", "-0", -0.0L);
    AddValueRow("minus mark", "-.", -0.0L);
    AddValueRow("trailing mark 5.", "5.", 5);
    AddValueRow("leading mark .5", ".5", 0.5L);
    AddValueRow("1e3", "1e3", 1000);
    AddValueRow("1E3", "1E3", 1000);
    AddValueRow("1e+3", "1e+3", 1000);
    AddValueRow("1000e0", "1000e0", 1000);
    AddValueRow("empty exponent 1e", "1e", 1);
    AddValueRow("empty exponent 1e-", "1e-", 1);
    AddValueRow("empty exponent 1e+", "1e+", 1);
    AddValueRow("mark and exponent .e5", ".e5", 0);
    AddValueRow("four-digit exponent 1e0500", "1e0500", 1e500L);
    AddValueRow("beyond double 1e500", "1e500", 1e500L);
    AddValueRow("zero with huge exponent 0e4999", "0e4999", 0);
    AddValueRow("below extended 1e-4999", "1e-4999", 0);
    AddValueRow("below extended 1e-4960", "1e-4960", 0);
    AddValueRow("extended subnormal 1e-4940", "1e-4940", 1e-4940L);
    AddValueRow("below double 1e-999", "1e-999", 1e-999L);
    AddValueRow("one tenth", "0.1", 0.1L);
    AddValueRow("load factor 1.1", "1.1", 1.1L);
    AddValueRow("long exponent zeros", "1e000000003", 1000);
    AddValueRow("twenty-five digits", "1.000000000000000000000001", 1.0L);
    AddValueRow("largest extended", "1.18973149535723176502e4932", kLargestExtended);
    // Half a unit above the largest is (2^65 − 1) · 2^16319 = 1.18973149535723176505351158…e4932.
    AddValueRow("just below half a unit above the largest", "1.189731495357231765053511e4932",
                kLargestExtended);
    // 1000000000000000001 · 100 lies halfway between two neighbours (the
    // first one ends in c, the next one in d); ...003 · 100 halfway between
    // ...025 and ...026.
    AddValueRow("product tie rounds down to even 1000000000000000001e2", "1000000000000000001e2",
                0xa.d78ebc5ac62000cp+63L);
    AddValueRow("product tie rounds up to even 1000000000000000003e2", "1000000000000000003e2",
                0xa.d78ebc5ac620026p+63L);
    // The quotients by 10^7 lie 0.0000064 of a unit above and below a half.
    AddValueRow("quotient just above a half 100000000000.0045713", "100000000000.0045713",
                0xb.a43b74000095caep+33L);
    AddValueRow("quotient just below a half 100000000000.0032412", "100000000000.0032412",
                0xb.a43b7400006a352p+33L);
    // S · 2^70 + 2^69, with S = 0xc90fdaa22168c234 (even), lies halfway between
    // S · 2^70 and (S + 1) · 2^70: the tie goes to the even S, and a single
    // bit more, however far below, puts it above the half (2^33, 2^32 and
    // 2^31 lie on either side of a 32-bit boundary). At 2^68 and 2^69 the same.
    AddValueRow("whole number tie to even 17104457345039467965437717535948672073728",
                "17104457345039467965437717535948672073728", 0xc90fdaa22168c234p+70L);
    AddValueRow("whole number tie and 2^33 17104457345039467965437717535957262008320",
                "17104457345039467965437717535957262008320", 0xc90fdaa22168c235p+70L);
    AddValueRow("whole number tie and 2^32 17104457345039467965437717535952967041024",
                "17104457345039467965437717535952967041024", 0xc90fdaa22168c235p+70L);
    AddValueRow("whole number tie and 2^31 17104457345039467965437717535950819557376",
                "17104457345039467965437717535950819557376", 0xc90fdaa22168c235p+70L);
    AddValueRow("whole number tie and 1 17104457345039467965437717535948672073729",
                "17104457345039467965437717535948672073729", 0xc90fdaa22168c235p+70L);
    AddValueRow("whole number tie to even 4276114336259866991359429383987168018432",
                "4276114336259866991359429383987168018432", 0xc90fdaa22168c234p+68L);
    AddValueRow("whole number tie and 2^31 4276114336259866991359429383989315502080",
                "4276114336259866991359429383989315502080", 0xc90fdaa22168c235p+68L);
    AddValueRow("whole number tie and 2^32 8552228672519733982718858767978631004160",
                "8552228672519733982718858767978631004160", 0xc90fdaa22168c235p+69L);
    // (2S + 1) · 2^-66 written out exactly is the tie between S · 2^-65 and
    // (S + 1) · 2^-65 and goes to the even S, and the next one, (2S + 3) ·
    // 2^-66, to the even S + 2; 10^-90 more puts a tie above the half, and
    // 10^-90 less below it: (2S + 3) · 2^-66 − 10^-90 is S + 1.
    AddValueRow("fraction tie to even 0.392699081698724154800548592769704470128999673761427402496337890625",
                "0.392699081698724154800548592769704470128999673761427402496337890625",
                0xc90fdaa22168c234p-65L);
    AddValueRow("fraction tie to even 0.392699081698724154827653647081842080979185993783175945281982421875",
                "0.392699081698724154827653647081842080979185993783175945281982421875",
                0xc90fdaa22168c236p-65L);
    AddValueRow("fraction 10^-90 above a tie",
                "0.392699081698724154800548592769704470128999673761427402496337890625"
                "000000000000000000000001",
                0xc90fdaa22168c235p-65L);
    AddValueRow("fraction 10^-90 below a tie",
                "0.392699081698724154827653647081842080979185993783175945281982421874"
                "999999999999999999999999",
                0xc90fdaa22168c235p-65L);
    // Less than 10^-4964 above (2t + 1) · 2^-16446, the tie between the
    // subnormals t · 2^-16445 and (t + 1) · 2^-16445 (t = 0x123456789abcdee);
    // less than 10^-918 above (2S + 1) · 2^-3001 (about 1.2e-884).
    AddValueRow("subnormal just above a tie 2988536127210749726074467636711e-4964",
                "2988536127210749726074467636711e-4964", 0x123456789abcdefp-16445L);
    AddValueRow("far exponent just above a tie 11776672881893257681312965779749578e-918",
                "11776672881893257681312965779749578e-918", 0xc90fdaa22168c235p-3000L);
    AddValueRow("fraction digits shift the exponent", "12.5e-1", 1.25L);
    AddValueRow("digits as a whole number just in range",
                "1" + std::string(4931, '0') + "e-4931", 1);
    AddValueRow("many leading fraction zeros",
                "0." + std::string(4940, '0') + "1e4941", 1);
}

void TestNumberText::parseAccepts() {
    QFETCH(QString, text);
    QFETCH(ExtendedValue, expected);
    test::DecimalMarkScope mark('.');
    const Extended value = ParseEntry(text.toStdString());
    QVERIFY2(SameExtended(value, expected.value),
             qPrintable(Describe(value) + " != " + Describe(expected.value)));
}

void TestNumberText::parseRejects_data() {
    QTest::addColumn<QString>("text");

    const char* rows[][2] = {
        {"empty", ""},
        {"space", " "},
        {"minus alone", "-"},
        {"plus alone", "+"},
        {"exponent alone e3", "e3"},
        {"space between digits 1 000", "1 000"},
        {"other mark 1,5", "1,5"},
        {"two marks 1.2.3", "1.2.3"},
        {"fraction exponent 1e3.5", "1e3.5"},
        {"space inside 5 5", "5 5"},
        {"space after sign - 5", "- 5"},
        {"two signs +-5", "+-5"},
        {"hexadecimal 0x10", "0x10"},
        {"inf", "inf"},
        {"nan", "nan"},
        {"exponent read stops 1e5000", "1e5000"},
        {"beyond extended 1e4999", "1e4999"},
        {"exponent read stops 1e-5000", "1e-5000"},
        {"beyond extended 1e4933", "1e4933"},
        {"tab before", "\t1"},
        {"tab after", "1\t"},
        {"no-break space", "1\u00a0"},
        {"cyrillic letter", "1б"},
        {"arabic-indic digit", "\u0661"},
        {"sign after digits", "1-"},
        {"exponent sign twice", "1e+-3"},
        {"mark after exponent", "1e."},
    };
    for (const auto& row : rows)
        QTest::newRow(row[0]) << QString::fromUtf8(row[1]);
    QTest::newRow("digits as a whole number beyond extended")
        << QString::fromStdString("1." + std::string(4933, '0'));
    QTest::newRow("integer beyond extended") << QString::fromStdString("2" + std::string(4932, '0'));
    QTest::newRow("just above half a unit above the largest") << "1.189731495357231765053512e4932";
}

void TestNumberText::parseRejects() {
    QFETCH(QString, text);
    test::DecimalMarkScope mark('.');
    const std::string utf8 = text.toStdString();
    try {
        ParseEntry(utf8);
        QFAIL("accepted");
    } catch (const EConvertError& failure) {
        QCOMPARE(std::string(failure.what()), "'" + utf8 + "' is not a valid floating point value");
    }
}

void TestNumberText::parseCommaMark_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<ExtendedValue>("expected");

    QTest::newRow("comma 1,1") << "1,1" << true << ExtendedValue{1.1L};
    QTest::newRow("point 1.1") << "1.1" << false << ExtendedValue{};
    QTest::newRow("no separator 1") << "1" << true << ExtendedValue{1};
    QTest::newRow("comma alone") << "," << true << ExtendedValue{0};
    QTest::newRow("point with spaces") << " 1.1 " << false << ExtendedValue{};
    QTest::newRow("comma 5,8") << "5,8" << true << ExtendedValue{5.8L};
    QTest::newRow("scientific 1,2345679E8") << "1,2345679E8" << true << ExtendedValue{123456790};
}

void TestNumberText::parseCommaMark() {
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    QFETCH(ExtendedValue, expected);
    test::DecimalMarkScope mark(',');
    const std::string utf8 = text.toStdString();
    try {
        const Extended value = ParseEntry(utf8);
        QVERIFY2(accepted, "accepted");
        QVERIFY2(SameExtended(value, expected.value), qPrintable(Describe(value)));
    } catch (const EConvertError& failure) {
        QVERIFY2(!accepted, "rejected");
        QCOMPARE(std::string(failure.what()), "'" + utf8 + "' is not a valid floating point value");
    }
}

void TestNumberText::parseLeavesArithmeticMode() {
    test::DecimalMarkScope mark('.');
    SetArithmeticMode();
    ParseEntry("1e-4999"); // underflow and inexact inside the conversion
    ParseEntry("0.1");
    QVERIFY_THROWS_EXCEPTION(EConvertError, ParseEntry("1e4999"));
    QVERIFY(ArithmeticModeIsSet());
}

void TestNumberText::formatResult_data() {
    QTest::addColumn<ExtendedValue>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << ExtendedValue{0.0L} << "0.0";
    QTest::newRow("negative zero") << ExtendedValue{-0.0L} << "0.0";
    QTest::newRow("0.04") << ExtendedValue{0.04} << "0.0";
    QTest::newRow("-0.04") << ExtendedValue{-0.04} << "0.0";
    QTest::newRow("1e-300") << ExtendedValue{1e-300} << "0.0";
    QTest::newRow("extended subnormal") << ExtendedValue{1e-4940L} << "0.0";
    QTest::newRow("0.05 double") << ExtendedValue{0.05} << "0.1";
    QTest::newRow("0.15 double") << ExtendedValue{0.15} << "0.1";
    QTest::newRow("0.25 tie") << ExtendedValue{0.25} << "0.3";
    QTest::newRow("1.25 tie") << ExtendedValue{1.25} << "1.3";
    QTest::newRow("-0.25 tie") << ExtendedValue{-0.25} << "-0.3";
    QTest::newRow("0.35 double below") << ExtendedValue{0.35} << "0.3";
    QTest::newRow("0.45 double above") << ExtendedValue{0.45} << "0.5";
    QTest::newRow("-0.05") << ExtendedValue{-0.05} << "-0.1";
    QTest::newRow("-0.06") << ExtendedValue{-0.06} << "-0.1";
    QTest::newRow("0.96") << ExtendedValue{0.96} << "1.0";
    QTest::newRow("9.95 double below") << ExtendedValue{9.95} << "9.9";
    QTest::newRow("9.96 carry") << ExtendedValue{9.96} << "10.0";
    QTest::newRow("worked example g1") << ExtendedValue{5.028571428571429} << "5.0";
    QTest::newRow("-5.03") << ExtendedValue{-5.03} << "-5.0";
    QTest::newRow("1234567.86") << ExtendedValue{1234567.86} << "1234567.9";
    QTest::newRow("12345678.96") << ExtendedValue{12345678.96} << "12345679.0";
    QTest::newRow("99999999.4") << ExtendedValue{99999999.4} << "99999999.0";
    QTest::newRow("99999999.5") << ExtendedValue{99999999.5} << "1E8";
    QTest::newRow("100000000") << ExtendedValue{100000000} << "1E8";
    QTest::newRow("123456789") << ExtendedValue{123456789} << "1.2345679E8";
    QTest::newRow("-123456789") << ExtendedValue{-123456789} << "-1.2345679E8";
    QTest::newRow("2500000000") << ExtendedValue{2500000000.0} << "2.5E9";
    QTest::newRow("130548302.87") << ExtendedValue{130548302.87} << "1.305483E8";
    QTest::newRow("1e20") << ExtendedValue{1e20} << "1E20";
    QTest::newRow("1e308") << ExtendedValue{1e308} << "1E308";
    QTest::newRow("largest extended") << ExtendedValue{kLargestExtended} << "1.1897315E4932";
    QTest::newRow("g of 1E8 at 30 degrees") << ExtendedValue{100000000.0L / 0.866} << "1.1547344E8";
}

void TestNumberText::formatResult() {
    QFETCH(ExtendedValue, value);
    QFETCH(QString, text);
    test::DecimalMarkScope mark('.');
    QCOMPARE(QString::fromStdString(FormatResult(value.value)), text);
}

void TestNumberText::formatResultCommaMark_data() {
    QTest::addColumn<ExtendedValue>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("worked example g1") << ExtendedValue{5.028571428571429} << "5,0";
    QTest::newRow("zero") << ExtendedValue{0.0L} << "0,0";
    QTest::newRow("-0.05") << ExtendedValue{-0.05} << "-0,1";
    QTest::newRow("123456789") << ExtendedValue{123456789} << "1,2345679E8";
    QTest::newRow("1e20") << ExtendedValue{1e20} << "1E20";
}

void TestNumberText::formatResultCommaMark() {
    QFETCH(ExtendedValue, value);
    QFETCH(QString, text);
    test::DecimalMarkScope mark(',');
    QCOMPARE(QString::fromStdString(FormatResult(value.value)), text);
}

void TestNumberText::formatFactor_data() {
    QTest::addColumn<char>("mark");
    QTest::addColumn<ExtendedValue>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("1.1") << '.' << ExtendedValue{1.1L} << "1.1";
    QTest::newRow("1.2") << '.' << ExtendedValue{1.2L} << "1.2";
    QTest::newRow("1.3") << '.' << ExtendedValue{1.3L} << "1.3";
    QTest::newRow("1") << '.' << ExtendedValue{1.0L} << "1";
    QTest::newRow("-1.1") << '.' << ExtendedValue{-1.1L} << "-1.1";
    QTest::newRow("0.0001") << '.' << ExtendedValue{0.0001L} << "0.0001";
    QTest::newRow("0.00001") << '.' << ExtendedValue{0.00001L} << "1E-5";
    QTest::newRow("one third") << '.' << ExtendedValue{1.0L / 3} << "0.333333333333333";
    QTest::newRow("123456789012345.67") << '.' << ExtendedValue{123456789012345.67L} << "123456789012346";
    QTest::newRow("1e15") << '.' << ExtendedValue{1e15L} << "1E15";
    QTest::newRow("999999999999999") << '.' << ExtendedValue{999999999999999.0L} << "999999999999999";
    QTest::newRow("zero") << '.' << ExtendedValue{0.0L} << "0";
    QTest::newRow("100") << '.' << ExtendedValue{100.0L} << "100";
    QTest::newRow("double 1.1") << '.' << ExtendedValue{1.1} << "1.1";
    QTest::newRow("comma 1.1") << ',' << ExtendedValue{1.1L} << "1,1";
    QTest::newRow("comma 1.3") << ',' << ExtendedValue{1.3L} << "1,3";
    QTest::newRow("comma 1") << ',' << ExtendedValue{1.0L} << "1";
    QTest::newRow("comma 0.00001") << ',' << ExtendedValue{0.00001L} << "1E-5";
    QTest::newRow("comma 2.5e-7") << ',' << ExtendedValue{2.5e-7L} << "2,5E-7";
    // 18 digits of the subnormal nearest to 1e-4940: 999999999996053252e-4958.
    QTest::newRow("extended subnormal") << '.' << ExtendedValue{1e-4940L} << "9.99999999996053E-4941";
    QTest::newRow("largest extended") << '.' << ExtendedValue{kLargestExtended}
                                      << "1.18973149535723E4932";
    // A decimal tie at the 18th digit goes to the even ...500, which the cut
    // to 15 digits then rounds up.
    QTest::newRow("tie at the 18th digit 1000000000000004995")
        << '.' << ExtendedValue{1000000000000004995.0L} << "1.00000000000001E18";
}

void TestNumberText::formatFactor() {
    QFETCH(char, mark);
    QFETCH(ExtendedValue, value);
    QFETCH(QString, text);
    test::DecimalMarkScope scope(mark);
    QCOMPARE(QString::fromStdString(FormatFactor(value.value)), text);
}

// The first rounding of both formatters, where a number is too large or too
// small for the short way: 18 significant digits, to nearest, a tie to the
// even digit.
void TestNumberText::eighteenDigits_data() {
    QTest::addColumn<ExtendedValue>("value");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<int>("exponent");

    QTest::newRow("tie after an odd digit 1000000000000004995")
        << ExtendedValue{1000000000000004995.0L} << "100000000000000500" << 18;
    QTest::newRow("tie after an even digit 1000000000000004985")
        << ExtendedValue{1000000000000004985.0L} << "100000000000000498" << 18;
    QTest::newRow("above the half 1000000000000004986")
        << ExtendedValue{1000000000000004986.0L} << "100000000000000499" << 18;
    QTest::newRow("below the half 1000000000000004984")
        << ExtendedValue{1000000000000004984.0L} << "100000000000000498" << 18;
    // 2101 · 2^-21 = 0.001001834869384765625 and 2103 · 2^-21 =
    // 0.001002788543701171875 end in a tie at the 18th digit.
    QTest::newRow("tie after an even digit 2101 * 2^-21")
        << ExtendedValue{0x835p-21L} << "100183486938476562" << -3;
    QTest::newRow("tie after an odd digit 2103 * 2^-21")
        << ExtendedValue{0x837p-21L} << "100278854370117188" << -3;
    QTest::newRow("carry into a new digit 9999999999999999999")
        << ExtendedValue{9999999999999999999.0L} << "100000000000000000" << 19;
    QTest::newRow("2^64 - 1 18446744073709551615")
        << ExtendedValue{18446744073709551615.0L} << "184467440737095516" << 19;
    QTest::newRow("2^100 1267650600228229401496703205376")
        << ExtendedValue{0x1p100L} << "126765060022822940" << 30;
    QTest::newRow("2^-100 7.8886090522101180541172856528278622967529296875e-31")
        << ExtendedValue{0x1p-100L} << "788860905221011805" << -31;
    QTest::newRow("largest extended 1.18973149535723176502e4932")
        << ExtendedValue{kLargestExtended} << "118973149535723177" << 4932;
    QTest::newRow("smallest subnormal 3.64519953188247460252e-4951")
        << ExtendedValue{0x1p-16445L} << "364519953188247460" << -4951;
}

void TestNumberText::eighteenDigits() {
    QFETCH(ExtendedValue, value);
    QFETCH(QString, digits);
    QFETCH(int, exponent);
    const Digits d = EighteenDigitsOf(value.value);
    QCOMPARE(QString::fromLatin1(d.digits.data(), d.count), digits);
    QCOMPARE(d.exponent, exponent);
}

void TestNumberText::resultTextRoundTrips_data() {
    QTest::addColumn<char>("mark");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

// Every text the result box shows must read back, under the same mark, as a
// number that is shown as the same text.
void TestNumberText::resultTextRoundTrips() {
    QFETCH(char, mark);
    test::DecimalMarkScope scope(mark);
    QRandomGenerator random(20261216);
    for (int i = 0; i < 200000; ++i) {
        long double host;
        switch (i % 4) {
        case 0: { // any finite double
            quint64 bits = random.generate64();
            double d;
            std::memcpy(&d, &bits, sizeof d);
            if (!std::isfinite(d))
                continue;
            host = d;
            break;
        }
        case 1: // results of ordinary size
            host = (random.generateDouble() - 0.5) * std::pow(10.0, random.bounded(-3, 12));
            break;
        case 2: // near the half-way points of one decimal
            host = (static_cast<long double>(random.bounded(0, 2000000)) + 0.5L) / 10 +
                   (random.generateDouble() - 0.5) * 1e-9;
            break;
        default: // anything in the extended range
            host = std::ldexp(static_cast<long double>(random.generateDouble()) + 0.5L,
                              random.bounded(-16400, 16383)) *
                   (random.bounded(2) ? 1 : -1);
            break;
        }
        const Extended value = FromLongDouble(host);
        const std::string text = FormatResult(value);
        Extended back(0.0);
        try {
            back = ParseEntry(text);
        } catch (const EConvertError&) {
            QFAIL(qPrintable(QString::fromStdString(text) + " does not parse, from " + Describe(value)));
        }
        const std::string again = FormatResult(back);
        if (again != text)
            QFAIL(qPrintable(QString::fromStdString(text) + " -> " + QString::fromStdString(again) +
                             ", from " + Describe(value)));
    }
}

void TestNumberText::readDecimalMarkFromLocale_data() {
    QTest::addColumn<QByteArray>("locale");
    QTest::addColumn<char>("mark");
    QTest::newRow("C locale point") << QByteArray("C") << '.';
    QTest::newRow("Russian comma") << QByteArray("ru_RU.UTF-8") << ',';
    QTest::newRow("two-byte separator falls back to point") << QByteArray("ps_AF.UTF-8") << '.';
    QTest::newRow("not installed falls back to point") << QByteArray("xx_NOWHERE.UTF-8") << '.';
}

void TestNumberText::readDecimalMarkFromLocale() {
    QFETCH(QByteArray, locale);
    QFETCH(char, mark);
    // The fallback rows prove nothing unless the locale is there (or, for
    // xx_NOWHERE, is truly absent).
    if (locale == "xx_NOWHERE.UTF-8")
        QVERIFY(!test::LocaleInstalled(locale.constData()));
    else if (!test::LocaleInstalled(locale.constData()))
        QFAIL(test::MissingLocale(locale.constData()).constData());
    const QByteArray savedAll = qgetenv("LC_ALL");
    const QByteArray savedNumeric = qgetenv("LC_NUMERIC");
    qputenv("LC_ALL", locale);
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string numericBefore = before ? before : "";
    test::DecimalMarkScope scope('?');
    ReadDecimalMark();
    const char observed = DecimalMark;
    qputenv("LC_ALL", savedAll);
    qputenv("LC_NUMERIC", savedNumeric);
    QCOMPARE(observed, mark);
    QCOMPARE(std::string(std::setlocale(LC_NUMERIC, nullptr)), numericBefore);
}

QTEST_APPLESS_MAIN(TestNumberText)
#include "tst_number_text.moc"
