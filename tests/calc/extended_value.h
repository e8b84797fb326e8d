#pragma once
// Helpers of the calculation suites: extended values as Qt Test data,
// compared bit for bit (so 0 and -0 differ), and a scoped decimal mark.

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
