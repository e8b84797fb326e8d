// The portable calc::Uint128 (built here with BW_PORTABLE_UINT128) against
// the compiler's unsigned __int128, at the edges of its two halves.
#include "calc/uint128.h"

#include <QTest>

#include <cstdint>

using calc::Uint128;
__extension__ using Native = unsigned __int128;

namespace {

constexpr quint64 kOnes = ~quint64{0};
constexpr quint64 kTop = quint64{1} << 63;

template <class U>
U Make(quint64 high, quint64 low) {
    return (U(high) << 64) | U(low);
}

// 32 hexadecimal digits.
template <class U>
QString Hex(U x) {
    return QStringLiteral("%1%2")
        .arg(static_cast<quint64>(x >> 64), 16, 16, QLatin1Char('0'))
        .arg(static_cast<quint64>(x), 16, 16, QLatin1Char('0'));
}

void AddOperands() {
    QTest::addColumn<quint64>("aHigh");
    QTest::addColumn<quint64>("aLow");
    QTest::addColumn<quint64>("bHigh");
    QTest::addColumn<quint64>("bLow");
}

} // namespace

class TestUint128 : public QObject {
    Q_OBJECT

private slots:
    void conversions();
    void againstNative_data();
    void againstNative();
    void products_data();
    void products();
    void shifts_data();
    void shifts();
    void division_data();
    void division();
};

void TestUint128::conversions() {
    QCOMPARE(Hex(Uint128(-1)), Hex(Native(-1)));
    QCOMPARE(Hex(Uint128(std::uint32_t{0xFFFFFFFFu})), QStringLiteral("000000000000000000000000ffffffff"));
    QCOMPARE(static_cast<std::uint32_t>(Make<Uint128>(1, 0x123456789u)), 0x23456789u);
    QCOMPARE(static_cast<std::uint64_t>(Make<Uint128>(1, 5)), quint64{5});
    QVERIFY(!static_cast<bool>(Uint128(0)));
    QVERIFY(static_cast<bool>(Make<Uint128>(1, 0)));
}

void TestUint128::againstNative_data() {
    AddOperands();
    QTest::newRow("0 and 0") << quint64{0} << quint64{0} << quint64{0} << quint64{0};
    QTest::newRow("low all ones and 1") << quint64{0} << kOnes << quint64{0} << quint64{1};
    QTest::newRow("2^64 and 1") << quint64{1} << quint64{0} << quint64{0} << quint64{1};
    QTest::newRow("0 and 1") << quint64{0} << quint64{0} << quint64{0} << quint64{1};
    QTest::newRow("all ones and 1") << kOnes << kOnes << quint64{0} << quint64{1};
    QTest::newRow("all ones and all ones") << kOnes << kOnes << kOnes << kOnes;
    QTest::newRow("2^127 and 2^63") << kTop << quint64{0} << quint64{0} << kTop;
    QTest::newRow("equal high, low smaller") << quint64{7} << quint64{1} << quint64{7} << quint64{2};
    QTest::newRow("high larger, low smaller") << quint64{8} << quint64{0} << quint64{7} << kOnes;
    QTest::newRow("mixed digits") << quint64{0x0123456789ABCDEFu} << quint64{0xFEDCBA9876543210u} << quint64{0x00000000F0F0F0F0u}
                                  << quint64{0x0F0F0F0F12345678u};
}

void TestUint128::againstNative() {
    QFETCH(quint64, aHigh);
    QFETCH(quint64, aLow);
    QFETCH(quint64, bHigh);
    QFETCH(quint64, bLow);
    const auto a = Make<Uint128>(aHigh, aLow);
    const auto b = Make<Uint128>(bHigh, bLow);
    const auto x = Make<Native>(aHigh, aLow);
    const auto y = Make<Native>(bHigh, bLow);
    QCOMPARE(Hex(a), Hex(x));
    QCOMPARE(Hex(a + b), Hex(x + y));
    QCOMPARE(Hex(a - b), Hex(x - y));
    QCOMPARE(Hex(b - a), Hex(y - x));
    QCOMPARE(Hex(a * b), Hex(x * y));
    QCOMPARE(Hex(a & b), Hex(x & y));
    QCOMPARE(Hex(a | b), Hex(x | y));
    if (y != 0) {
        QCOMPARE(Hex(a / b), Hex(x / y));
        QCOMPARE(Hex(a % b), Hex(x % y));
    }
    if (x != 0) {
        QCOMPARE(Hex(b / a), Hex(y / x));
        QCOMPARE(Hex(b % a), Hex(y % x));
    }
    QCOMPARE(a == b, x == y);
    QCOMPARE(a != b, x != y);
    QCOMPARE(a < b, x < y);
    QCOMPARE(a > b, x > y);
    QCOMPARE(a <= b, x <= y);
    QCOMPARE(a >= b, x >= y);
    auto next = a;
    auto nativeNext = x;
    QCOMPARE(Hex(++next), Hex(++nativeNext));
}

void TestUint128::products_data() {
    QTest::addColumn<quint64>("a");
    QTest::addColumn<quint64>("b");
    QTest::addColumn<QString>("product");
    QTest::newRow("all ones squared") << kOnes << kOnes
                                      << QStringLiteral("fffffffffffffffe0000000000000001");
    QTest::newRow("2^32 squared") << (quint64{1} << 32) << (quint64{1} << 32)
                                  << QStringLiteral("00000000000000010000000000000000");
    QTest::newRow("(2^32-1)(2^32+1)") << quint64{0xFFFFFFFFu} << quint64{0x100000001u}
                                      << QStringLiteral("0000000000000000ffffffffffffffff");
    QTest::newRow("high halves all ones") << quint64{0xFFFFFFFF00000000u} << quint64{0xFFFFFFFF00000000u}
                                          << QStringLiteral("fffffffe000000010000000000000000");
    QTest::newRow("low halves all ones") << quint64{0xFFFFFFFFu} << quint64{0xFFFFFFFFu}
                                         << QStringLiteral("0000000000000000fffffffe00000001");
    QTest::newRow("2^63 times 2") << kTop << quint64{2} << QStringLiteral("00000000000000010000000000000000");
    QTest::newRow("all ones times 0") << kOnes << quint64{0} << QStringLiteral("00000000000000000000000000000000");
}

void TestUint128::products() {
    QFETCH(quint64, a);
    QFETCH(quint64, b);
    QFETCH(QString, product);
    QCOMPARE(Hex(Uint128(a) * b), product);
    QCOMPARE(Hex(Native(a) * b), product);
}

void TestUint128::shifts_data() {
    QTest::addColumn<quint64>("high");
    QTest::addColumn<quint64>("low");
    QTest::addColumn<int>("n");
    for (int n : {0, 1, 31, 32, 63, 64, 65, 127}) {
        QTest::addRow("all ones by %d", n) << kOnes << kOnes << n;
        QTest::addRow("top bits of both halves by %d", n) << kTop << kTop << n;
        QTest::addRow("low bit of both halves by %d", n) << quint64{1} << quint64{1} << n;
    }
}

void TestUint128::shifts() {
    QFETCH(quint64, high);
    QFETCH(quint64, low);
    QFETCH(int, n);
    const auto a = Make<Uint128>(high, low);
    const auto x = Make<Native>(high, low);
    QCOMPARE(Hex(a << n), Hex(x << n));
    QCOMPARE(Hex(a >> n), Hex(x >> n));
    auto left = a;
    auto right = a;
    left <<= n;
    right >>= n;
    QCOMPARE(Hex(left), Hex(x << n));
    QCOMPARE(Hex(right), Hex(x >> n));
}

void TestUint128::division_data() {
    AddOperands();
    QTest::addColumn<QString>("quotient");
    QTest::addColumn<QString>("remainder");
    QTest::newRow("2^127 / 3") << kTop << quint64{0} << quint64{0} << quint64{3}
                               << QStringLiteral("2aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa")
                               << QStringLiteral("00000000000000000000000000000002");
    // A significand over the next as in the extended division: 65 bits.
    QTest::newRow("(2^64-1)·2^64 / 2^63") << kOnes << quint64{0} << quint64{0} << kTop
                                           << QStringLiteral("0000000000000001fffffffffffffffe")
                                           << QStringLiteral("00000000000000000000000000000000");
    QTest::newRow("2^127 / (2^64-1)") << kTop << quint64{0} << quint64{0} << kOnes
                                      << QStringLiteral("00000000000000008000000000000000")
                                      << QStringLiteral("00000000000000008000000000000000");
    QTest::newRow("all ones / 1") << kOnes << kOnes << quint64{0} << quint64{1}
                                  << QStringLiteral("ffffffffffffffffffffffffffffffff")
                                  << QStringLiteral("00000000000000000000000000000000");
    QTest::newRow("all ones / 2^64") << kOnes << kOnes << quint64{1} << quint64{0}
                                     << QStringLiteral("0000000000000000ffffffffffffffff")
                                     << QStringLiteral("0000000000000000ffffffffffffffff");
    QTest::newRow("smaller / larger") << quint64{1} << quint64{0} << quint64{1} << quint64{1}
                                      << QStringLiteral("00000000000000000000000000000000")
                                      << QStringLiteral("00000000000000010000000000000000");
    QTest::newRow("equal") << quint64{5} << quint64{9} << quint64{5} << quint64{9}
                           << QStringLiteral("00000000000000000000000000000001")
                           << QStringLiteral("00000000000000000000000000000000");
    QTest::newRow("100 / 7 within 64 bits") << quint64{0} << quint64{100} << quint64{0} << quint64{7}
                                            << QStringLiteral("0000000000000000000000000000000e")
                                            << QStringLiteral("00000000000000000000000000000002");
}

void TestUint128::division() {
    QFETCH(quint64, aHigh);
    QFETCH(quint64, aLow);
    QFETCH(quint64, bHigh);
    QFETCH(quint64, bLow);
    QFETCH(QString, quotient);
    QFETCH(QString, remainder);
    const auto a = Make<Uint128>(aHigh, aLow);
    const auto b = Make<Uint128>(bHigh, bLow);
    QCOMPARE(Hex(a / b), quotient);
    QCOMPARE(Hex(a % b), remainder);
    QCOMPARE(Hex(Make<Native>(aHigh, aLow) / Make<Native>(bHigh, bLow)), quotient);
    QCOMPARE(Hex(Make<Native>(aHigh, aLow) % Make<Native>(bHigh, bLow)), remainder);
}

QTEST_APPLESS_MAIN(TestUint128)
#include "tst_uint128.moc"
