// The big integer of the software path's exact decimal conversions, against
// numbers worked out by hand (written in decimal, their quotients in hex).
//
//   ShiftedRight(bits, lost)  -> floor(x / 2^bits); lost exactly when a bit
//                                below 2^bits is set: 2^100 + 2^37 by 38
//                                -> 2^62, lost; 2^100 + 2^38 by 38 -> 2^62 + 1
//   DivideSmall(a, b)         -> floor(a / b), and a becomes a mod b
//   MultiplyByPower(5, k), then ShiftLeft(k) -> x · 10^k
#include "calc/big_unsigned.h"

#include <QTest>

#include <cstdint>

using calc::BigUnsigned;
using calc::Uint128;

namespace {

// 32 hexadecimal digits.
QString Hex(Uint128 x) {
    return QStringLiteral("%1%2")
        .arg(static_cast<quint64>(static_cast<std::uint64_t>(x >> 64)), 16, 16, QLatin1Char('0'))
        .arg(static_cast<quint64>(static_cast<std::uint64_t>(x)), 16, 16, QLatin1Char('0'));
}

BigUnsigned FromText(const QString& decimal) { return BigUnsigned::FromDecimal(decimal.toStdString()); }

bool Same(const BigUnsigned& a, const BigUnsigned& b) { return BigUnsigned::Compare(a, b) == 0; }

} // namespace

class TestBigUnsigned : public QObject {
    Q_OBJECT

private slots:
    void shiftedRight_data();
    void shiftedRight();
    void divideSmall_data();
    void divideSmall();
    void powers_data();
    void powers();
    void smallPowers();
};

// 2^38 cuts a 32-bit limb after its sixth bit, 2^33 after its first and 2^63
// before its last; 2^64 falls on a limb boundary.
void TestBigUnsigned::shiftedRight_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<int>("bits");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<bool>("lost");

    QTest::newRow("2^100 + 2^37 by 38") << "1267650600228229401634142158848" << 38 << "00000000000000004000000000000000" << true;
    QTest::newRow("2^100 + 2^38 by 38") << "1267650600228229401771581112320" << 38 << "00000000000000004000000000000001" << false;
    QTest::newRow("2^100 + 2^32 by 38") << "1267650600228229401500998172672" << 38 << "00000000000000004000000000000000" << true;
    QTest::newRow("2^100 + 2^31 by 38") << "1267650600228229401498850689024" << 38 << "00000000000000004000000000000000" << true;
    QTest::newRow("2^100 + 1 by 38") << "1267650600228229401496703205377" << 38 << "00000000000000004000000000000000" << true;
    QTest::newRow("2^100 by 38") << "1267650600228229401496703205376" << 38 << "00000000000000004000000000000000" << false;
    QTest::newRow("(2^64 - 1) * 2^38 by 38") << "5070602400912917605711934914560" << 38 << "0000000000000000ffffffffffffffff" << false;
    QTest::newRow("2^100 + 2^63 by 64") << "1267650600237452773533557981184" << 64 << "00000000000000000000001000000000" << true;
    QTest::newRow("2^100 + 2^64 by 64") << "1267650600246676145570412756992" << 64 << "00000000000000000000001000000001" << false;
    QTest::newRow("2^90 + 2^32 by 33") << "1237940039285380279194091520" << 33 << "00000000000000000200000000000000" << true;
    QTest::newRow("2^90 + 2^33 by 33") << "1237940039285380283489058816" << 33 << "00000000000000000200000000000001" << false;
    QTest::newRow("2^120 + 2^62 by 63") << "1329227995784915877515493078707732480" << 63 << "00000000000000000200000000000000" << true;
    QTest::newRow("2^120 + 2^63 by 63") << "1329227995784915882127179097135120384" << 63 << "00000000000000000200000000000001" << false;
    QTest::newRow("2^199 + 2^72 + 2^71 by 72") << "803469022129495137770981046170581301268185046615700885471232" << 72 << "80000000000000000000000000000001" << true;
    QTest::newRow("2^40 - 1 by 8") << "1099511627775" << 8 << "000000000000000000000000ffffffff" << true;
    QTest::newRow("2^128 - 1 by 0") << "340282366920938463463374607431768211455" << 0 << "ffffffffffffffffffffffffffffffff" << false;
    QTest::newRow("12345 by 0") << "12345" << 0 << "00000000000000000000000000003039" << false;
    QTest::newRow("2^10 + 1 by 200") << "1025" << 200 << "00000000000000000000000000000000" << true;
}

void TestBigUnsigned::shiftedRight() {
    QFETCH(QString, number);
    QFETCH(int, bits);
    QFETCH(QString, quotient);
    QFETCH(bool, lost);
    bool observed = !lost;
    QCOMPARE(Hex(FromText(number).ShiftedRight(bits, observed)), quotient);
    QCOMPARE(observed, lost);
}

void TestBigUnsigned::divideSmall_data() {
    QTest::addColumn<QString>("dividend");
    QTest::addColumn<QString>("divisor");
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");

    QTest::newRow("2^200 + 5 by 2^140") << "1606938044258990275541962092341162602522202993782792835301381" << "1393796574908163946345982392040522594123776" << "00000000000000001000000000000000" << "5";
    QTest::newRow("10^40 by 10^20") << "10000000000000000000000000000000000000000" << "100000000000000000000" << "00000000000000056bc75e2d63100000" << "0";
    QTest::newRow("10^40 + 7 by 3 * 10^20") << "10000000000000000000000000000000000000007" << "300000000000000000000" << "0000000000000001ce97ca0f21055555" << "100000000000000000007";
    QTest::newRow("10^60 - 1 by 10^40") << "999999999999999999999999999999999999999999999999999999999999" << "10000000000000000000000000000000000000000" << "00000000000000056bc75e2d630fffff" << "9999999999999999999999999999999999999999";
    QTest::newRow("7 by 10") << "7" << "10" << "00000000000000000000000000000000" << "7";
    QTest::newRow("a number by itself") << "12345678901234567890123" << "12345678901234567890123" << "00000000000000000000000000000001" << "0";
    QTest::newRow("the largest quotient") << "340282366920938463463374607432108493822920938463463374607431768211455" << "1000000000000000000000000000001" << "ffffffffffffffffffffffffffffffff" << "1000000000000000000000000000000";
    QTest::newRow("2^100 + 12345 by 3") << "1267650600228229401496703217721" << "3" << "00000005555555555555555555556568" << "1";
    QTest::newRow("by 2^96 + 1") << "119821985187336175306251653901969834090693655241958108408553655791" << "79228162514264337593543950337" << "0123456789abcdef0123456789abcdef" << "79228162514264337593543950336";
    QTest::newRow("(10^30 + 1) * 2^64 by 10^30 + 1") << "18446744073709551616000000000018446744073709551616" << "1000000000000000000000000000001" << "00000000000000010000000000000000" << "0";
    QTest::newRow("5^120 by 5^70") << "752316384526264005099991383822237233803945956334136013765601092018187046051025390625" << "8470329472543003390683225006796419620513916015625" << "00111b0ec57e6499a1f4b1014d3f6d59" << "0";
    QTest::newRow("5^120 + 1 by 5^70") << "752316384526264005099991383822237233803945956334136013765601092018187046051025390626" << "8470329472543003390683225006796419620513916015625" << "00111b0ec57e6499a1f4b1014d3f6d59" << "1";
    QTest::newRow("5^120 - 1 by 5^70") << "752316384526264005099991383822237233803945956334136013765601092018187046051025390624" << "8470329472543003390683225006796419620513916015625" << "00111b0ec57e6499a1f4b1014d3f6d58" << "8470329472543003390683225006796419620513916015624";
}

void TestBigUnsigned::divideSmall() {
    QFETCH(QString, dividend);
    QFETCH(QString, divisor);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    BigUnsigned rest = FromText(dividend);
    QCOMPARE(Hex(BigUnsigned::DivideSmall(rest, FromText(divisor))), quotient);
    QVERIFY(Same(rest, FromText(remainder)));
    QCOMPARE(rest.IsZero(), remainder == "0");
}

// m · 5^k · 2^k and m · 10^k are m followed by k zeros.
void TestBigUnsigned::powers_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("exponent");

    for (const int k : {0, 1, 13, 14, 27, 28, 100, 1000, 4951, 9884})
        for (const char* m : {"1", "7", "18446744073709551615"})
            QTest::newRow(qPrintable(QStringLiteral("%1 * 10^%2").arg(m).arg(k))) << QString(m) << k;
}

void TestBigUnsigned::powers() {
    QFETCH(QString, start);
    QFETCH(int, exponent);
    const BigUnsigned expected = FromText(start + QString(exponent, QLatin1Char('0')));
    BigUnsigned viaFives = FromText(start);
    viaFives.MultiplyByPower(5, exponent);
    viaFives.ShiftLeft(exponent);
    QVERIFY(Same(viaFives, expected));
    BigUnsigned viaTens = FromText(start);
    viaTens.MultiplyByPower(10, exponent);
    QVERIFY(Same(viaTens, expected));
    QCOMPARE(viaTens.BitLength(), expected.BitLength());
}

// 5^13 = 1220703125 is the largest power of five of one limb.
void TestBigUnsigned::smallPowers() {
    BigUnsigned x = FromText("3");
    x.MultiplyByPower(5, 13);
    QVERIFY(Same(x, FromText("3662109375")));
    x = FromText("1");
    x.MultiplyByPower(5, 14);
    QVERIFY(Same(x, FromText("6103515625")));
    bool lost = true;
    QCOMPARE(Hex(x.ShiftedRight(0, lost)), QStringLiteral("0000000000000000000000016bcc41e9"));
    QVERIFY(!lost);
}

QTEST_APPLESS_MAIN(TestBigUnsigned)
#include "tst_big_unsigned.moc"
