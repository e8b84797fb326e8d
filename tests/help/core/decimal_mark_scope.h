#pragma once
// Test help: the decimal mark for one scope, the previous one put back at its
// end; a test sets the mark it needs, never one for the whole run.
//   { DecimalMarkScope comma(','); ... } -> calc::DecimalMark ',' inside,
//                                           as it was before afterwards

#include "calc/number_text.h"

namespace test {

class DecimalMarkScope {
public:
    explicit DecimalMarkScope(char mark) : saved_(calc::DecimalMark) { calc::DecimalMark = mark; }
    ~DecimalMarkScope() { calc::DecimalMark = saved_; }
    DecimalMarkScope(const DecimalMarkScope&) = delete;
    DecimalMarkScope& operator=(const DecimalMarkScope&) = delete;

private:
    char saved_;
};

} // namespace test
