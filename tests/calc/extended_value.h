#pragma once
// Helpers of the calculation suites: extended values as Qt Test data,
// compared bit for bit (so 0 and -0 differ), values written out bit for bit,
// and a scoped decimal mark.

#include "calc/number_text.h"

#include <QMetaType>
#include <QString>

#include <cmath>
#include <cstdio>

struct Extended {
    long double value = 0.0L;
};
Q_DECLARE_METATYPE(Extended)

inline bool SameExtended(long double a, long double b) {
    return a == b && std::signbit(a) == std::signbit(b);
}

// The bits of a value, written as a C hex float: two values give the same
// text exactly when their bits agree (the sign of zero included), and a failed
// comparison shows both. QCOMPARE on floating-point values is fuzzy; values
// that must be exact to the last bit are compared as these texts.
//
//   5.028571428571429 -> "0x1.41d41d41d41d5p+2"; -0.0 -> "-0x0p+0"
inline QString Bits(double v) {
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%a", v);
    return QString::fromLatin1(buffer);
}

inline QString Bits(long double v) {
    char buffer[48];
    std::snprintf(buffer, sizeof buffer, "%La", v);
    return QString::fromLatin1(buffer);
}

inline QString Describe(long double v) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "%.21Lg (%La)", v, v);
    return QString::fromLatin1(buffer);
}

// Sets the decimal mark for one scope and puts the previous one back.
class DecimalMarkScope {
public:
    explicit DecimalMarkScope(char mark) : saved_(calc::DecimalMark) { calc::DecimalMark = mark; }
    ~DecimalMarkScope() { calc::DecimalMark = saved_; }
    DecimalMarkScope(const DecimalMarkScope&) = delete;
    DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

private:
    char saved_;
};
