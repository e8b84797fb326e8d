// The batten weight model: the fields read, g1 and g to the last bit and as
// shown, the failures of "Расчет", and the two lists' tables.
//
//   hб 32, bб 100, p 500, Yf "1.1", Sб 350 -> g1 "5.0"; at 30 degrees g "5.8"
//   Sб 0                                  -> EZeroDivide at g1
//   hб "abc"                              -> EConvertError at the reading
#include "calc/arithmetic_mode.h"
#include "calc/batten_weight.h"
#include "calc/failures.h"
#include "calc/number_text.h"
#include "extended_value.h"
#include "row_names.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cfloat>
#include <optional>
#include <string>
#include <vector>

using namespace calc;

namespace {

struct Entries {
    std::string height = "32", width = "100", density = "500", loadFactor = "1.1", spacing = "350";
};

BattenInputs Read(const Entries& e) { return ReadBattenInputs(e.height, e.width, e.density, e.loadFactor, e.spacing); }

// The text the g1 box shows after "Расчет".
std::string G1Text(const Entries& e) { return FormatResult(CalcG1(Read(e))); }

// The text the g box shows for a g1 text and a roof-angle list position.
std::string GText(const std::string& g1Text, int anglePosition) {
    const Extended v = ParseEntry(g1Text);
    return FormatResult(CalcG(v, RoofAngleTable(anglePosition).value()));
}

enum class Step { Read, G1 };

// Each check starts in the arithmetic mode the program sets, with no flag
// raised and the point as the decimal mark, which it puts back at its end.
void StartAsTheProgram() {
    SetArithmeticMode();
    // Where the software path is the only one, setting the mode does
    // nothing; the flags checked below must be only the calculation's own.
    std::feclearexcept(FE_ALL_EXCEPT);
}

class BattenWeight : public testing::Test {
protected:
    void SetUp() override { StartAsTheProgram(); }
    test::DecimalMarkScope point_{'.'};
};

template <class Row>
class BattenWeightRows : public testing::TestWithParam<Row> {
protected:
    void SetUp() override { StartAsTheProgram(); }
    test::DecimalMarkScope point_{'.'};
};

// Bit for bit: each field, 32 / 1000 rounded to extended and then to double,
// lands on the double nearest to 0.032 (and so on), and g1 on the double
// nearest to 5.028571428571429.
TEST_F(BattenWeight, WorkedExample) {
    const BattenInputs in = Read(Entries{});
    EXPECT_EQ(Bits(in.Height), Bits(0.032));
    EXPECT_EQ(Bits(in.Width), Bits(0.1));
    EXPECT_EQ(Bits(in.Density), Bits(500.0));
    EXPECT_EQ(Bits(in.LoadFactor), Bits(1.1));
    EXPECT_EQ(Bits(in.Spacing), Bits(0.35));
    EXPECT_EQ(Bits(CalcG1(in)), Bits(5.028571428571429));
    EXPECT_EQ(Bits(CalcG1(in)), Bits(0x1.41d41d41d41d5p+2));
    EXPECT_EQ(G1Text(Entries{}), "5.0");
}

// A millimetre field of 19 significant digits, read to the nearest extended
// number, divided by 1000 in extended and rounded to double, to the last bit.
// Worked out in exact fractions; each row sits where another way of taking
// the thousandth moves the last bit: multiplying by 0.001 in extended, by
// 0.001 as a double, in double throughout, or dividing in double.
struct MillimetreRow : test::Tagged {
    const char* field; // height, width or spacing
    const char* text;
    double value; // in m
};

const MillimetreRow kMillimetreRows[] = {
    // · 0.001 in extended: 0x1.9d2f899d6eaa4p-4.
    {{"bб 100.8754134735832600"}, "width", "100.8754134735832600", 0x1.9d2f899d6eaa5p-4},
    // · 0.001 as a double, in extended: 0x1.99ef2db7ca084p-4.
    {{"bб 100.0816140991692061"}, "width", "100.0816140991692061", 0x1.99ef2db7ca083p-4},
    // · 0.001 in double: 0x1.8012dbc4d3a3bp+0.
    {{"Sб 1500.287757447621682"}, "spacing", "1500.287757447621682", 0x1.8012dbc4d3a3ap+0},
    // / 1000 in double, and · 0.001 in double: 0x1.0c50a21371f16p-5.
    {{"hб 32.75329261265206427"}, "height", "32.75329261265206427", 0x1.0c50a21371f15p-5},
    // · 0.001 in extended, and / 1000 in double: 0x1.80223438fa3bbp+0.
    {{"Sб 1500.521911535755204"}, "spacing", "1500.521911535755204", 0x1.80223438fa3bcp+0},
};

using MillimetreFieldTest = BattenWeightRows<MillimetreRow>;

TEST_P(MillimetreFieldTest, ThousandthToTheLastBit) {
    const MillimetreRow& row = GetParam();
    const std::string field = row.field;
    Entries e;
    (field == "height" ? e.height : field == "width" ? e.width : e.spacing) = row.text;
    const BattenInputs in = Read(e);
    EXPECT_EQ(Bits(field == "height" ? in.Height : field == "width" ? in.Width : in.Spacing), Bits(row.value));
}

INSTANTIATE_TEST_SUITE_P(Rows, MillimetreFieldTest, testing::ValuesIn(kMillimetreRows), test::RowName);

// g1 to the last bit. The values were worked out in exact fractions, every
// step rounded as the model rounds it (the fields to double after the
// division by 1000 in extended; the three products and the division to a
// 64-bit significand; g1 to 53 bits; nearest, ties to even). Some rows sit
// where a step rounded to 53 bits instead of 64 moves the last bit of g1;
// those are named by the step.
struct G1ExactRow : test::Tagged {
    Entries entries;
    double g1;
};

const G1ExactRow kG1ExactRows[] = {
    {{"start values 5.028571428571429"}, {}, 0x1.41d41d41d41d5p+2},
    // hб·bб in double would give 0x1.9bf0c94a05443p+0.
    {{"hб 32, bб 32: first product"}, {.width = "32"}, 0x1.9bf0c94a05444p+0},
    // (hб·bб)·p in double would give 0x1.5f15f15f15f16p+2.
    {{"Yf 1.2: second product"}, {.loadFactor = "1.2"}, 0x1.5f15f15f15f17p+2},
    // ·Yf in double would give 0x1.7c57c57c57c58p+2.
    {{"Yf 1.3: third product"}, {.loadFactor = "1.3"}, 0x1.7c57c57c57c59p+2},
    // The exact quotient rounded once, straight to 53 bits, would give
    // 0x1.eb851eb851eb9p+1; every step at 53 bits, 0x1.eb851eb851ebap+1.
    {{"hб 32, bб 60, p 600, Yf 1, Sб 300: the division"},
     {.width = "60", .density = "600", .loadFactor = "1", .spacing = "300"},
     0x1.eb851eb851eb8p+1},
    {{"Yf 1: 1.6 / 0.35"}, {.loadFactor = "1"}, 0x1.2492492492493p+2},
    {{"negative height"}, {.height = "-32"}, -0x1.41d41d41d41d5p+2},
    {{"0.5 · 0.5 = 0.25 exactly"},
     {.height = "500", .width = "500", .density = "1", .loadFactor = "1", .spacing = "1000"},
     0x1p-2},
    {{"1e8 exactly"}, {.height = "1000", .width = "1000", .density = "1e8", .loadFactor = "1", .spacing = "1000"},
     0x1.7d784p+26},
    {{"underflow to +0"}, {.height = "1e-200", .width = "1e-200"}, 0.0},
    {{"density -0 gives -0"}, {.density = "-0"}, -0.0},
    // 1e-163 · 1e-163 · 500 · 1.1 / 0.35 = 1.57…e-323, three units of the
    // smallest subnormal double.
    {{"subnormal double g1"}, {.height = "1e-160", .width = "1e-160"}, 0x0.0000000000003p-1022},
};

using G1ExactTest = BattenWeightRows<G1ExactRow>;

TEST_P(G1ExactTest, ToTheLastBit) { EXPECT_EQ(Bits(CalcG1(Read(GetParam().entries))), Bits(GetParam().g1)); }

INSTANTIATE_TEST_SUITE_P(Rows, G1ExactTest, testing::ValuesIn(kG1ExactRows), test::RowName);

struct G1TextRow : test::Tagged {
    Entries entries;
    const char* g1;
};

const G1TextRow kG1TextRows[] = {
    {{"start values"}, {}, "5.0"},
    {{"exactly 0.25 rounds up"},
     {.height = "500", .width = "500", .density = "1", .loadFactor = "1", .spacing = "1000"},
     "0.3"},
    {{"density 0"}, {.density = "0"}, "0.0"},
    {{"negative height"}, {.height = "-32"}, "-5.0"},
    {{"underflow to zero"}, {.height = "1e-200", .width = "1e-200"}, "0.0"},
    {{"1E8"}, {.height = "1000", .width = "1000", .density = "1e8", .loadFactor = "1", .spacing = "1000"}, "1E8"},
    {{"load factor 1.3"}, {.loadFactor = "1.3"}, "5.9"},
    {{"spaces and sign"}, {.height = " 32 ", .spacing = "+350"}, "5.0"},
};

using G1TextTest = BattenWeightRows<G1TextRow>;

TEST_P(G1TextTest, AsShown) { EXPECT_EQ(G1Text(GetParam().entries), GetParam().g1); }

INSTANTIATE_TEST_SUITE_P(Rows, G1TextTest, testing::ValuesIn(kG1TextRows), test::RowName);

struct GByAngleRow : test::Named {
    std::string g1;
    int position;
    std::string g;
};

std::string AtDegrees(int position) { return " at " + std::to_string(15 + 5 * position) + " degrees"; }

std::vector<GByAngleRow> GByAngleRows() {
    std::vector<GByAngleRow> rows;
    const char* fromStart[] = {"5.2", "5.3", "5.5", "5.8", "6.1", "6.5", "7.1", "7.8", "8.7"};
    for (int p = 0; p < 9; ++p)
        rows.push_back({{"5.0" + AtDegrees(p)}, "5.0", p, fromStart[p]});
    rows.push_back({{"0.3 at 30 degrees"}, "0.3", 3, "0.3"});
    rows.push_back({{"-5.0 at 30 degrees"}, "-5.0", 3, "-5.8"});
    rows.push_back({{"start text 0"}, "0", 8, "0.0"});
    rows.push_back({{"typed 10 at 45 degrees"}, "10", 6, "14.1"});
    rows.push_back({{"5.9 at 45 degrees"}, "5.9", 6, "8.3"});
    rows.push_back({{"1E8 at 30 degrees"}, "1E8", 3, "1.1547344E8"});
    rows.push_back({{"beyond double, within extended"}, "1e4000", 3, "1.1547344E4000"});
    return rows;
}

using GByAngleTest = BattenWeightRows<GByAngleRow>;

TEST_P(GByAngleTest, AsShown) { EXPECT_EQ(GText(GetParam().g1, GetParam().position), GetParam().g); }

INSTANTIATE_TEST_SUITE_P(Rows, GByAngleTest, testing::ValuesIn(GByAngleRows()), test::RowName);

// g to the last bit, from the g1 text: the parsed value divided by the
// cosine, one rounding to a 64-bit significand, worked out in exact fractions.
struct GExactRow : test::Named {
    std::string g1;
    int position;
    ExtendedValue g;
};

std::vector<GExactRow> GExactRows() {
    std::vector<GExactRow> rows;
    const ExtendedValue fromStart[] = {
        EXTENDED(0xa.5a1a8043d7b8022p-1L), EXTENDED(0xa.a3677d46cefab91p-1L), EXTENDED(0xb.099b688c266d8a0p-1L),
        EXTENDED(0xb.8c1ebe5fc73e1bdp-1L), EXTENDED(0xc.35c35c35c35c6b3p-1L), EXTENDED(0xd.0e095b92619652dp-1L),
        EXTENDED(0xe.24eefb4af40d402p-1L), EXTENDED(0xf.8d5665203fb3731p-1L), EXTENDED(0x8.b5f714840391965p+0L)};
    for (int p = 0; p < 9; ++p)
        rows.push_back({{"5.0" + AtDegrees(p)}, "5.0", p, fromStart[p]});
    rows.push_back({{"1E8 at 30 degrees"}, "1E8", 3, EXTENDED(0xd.c3f842379337050p+23L)});
    rows.push_back({{"0 at 30 degrees"}, "0", 3, EXTENDED(0.0L)});
    rows.push_back({{"subnormal 1e-4940 at 30 degrees"}, "1e-4940", 3, EXTENDED(0xe.c0569fbe0000000p-16414L)});
    // The largest g1 whose g at 55 degrees stays finite: one unit below the
    // largest extended number.
    rows.push_back({{"6.829058783350509792e4931 at 55 degrees"}, "6.829058783350509792e4931", 8,
                    EXTENDED(0xf.ffffffffffffffep+16380L)});
    return rows;
}

using GExactTest = BattenWeightRows<GExactRow>;

TEST_P(GExactTest, ToTheLastBit) {
    const GExactRow& row = GetParam();
    const Extended v = ParseEntry(row.g1);
    EXPECT_EQ(Bits(CalcG(v, RoofAngleTable(row.position).value())), Bits(row.g.value));
}

INSTANTIATE_TEST_SUITE_P(Rows, GExactTest, testing::ValuesIn(GExactRows()), test::RowName);

struct FailureRow : test::Named {
    Entries entries;
    Step step;
    std::string className;
    std::string message;
};

std::vector<FailureRow> FailureRows() {
    std::vector<FailureRow> rows;
    const std::string zeroDivide = "Floating point division by zero";
    for (const char* spacing : {"0", "-0", ".", "0e5"})
        rows.push_back({{std::string("spacing ") + spacing}, {.spacing = spacing}, Step::G1, "EZeroDivide", zeroDivide});
    rows.push_back({{"height 0, spacing 0"}, {.height = "0", .spacing = "0"}, Step::G1, "EInvalidOp",
                    "Invalid floating point operation"});
    rows.push_back({{"negative zeros"}, {.density = "-0", .spacing = "-0"}, Step::G1, "EInvalidOp",
                    "Invalid floating point operation"});
    rows.push_back({{"empty height"}, {.height = ""}, Step::Read, "EConvertError",
                    "'' is not a valid floating point value"});
    rows.push_back({{"first bad entry reported"}, {.height = "abc", .spacing = "xyz"}, Step::Read, "EConvertError",
                    "'abc' is not a valid floating point value"});
    rows.push_back({{"spacing never read"}, {.height = "abc", .spacing = "0"}, Step::Read, "EConvertError",
                    "'abc' is not a valid floating point value"});
    rows.push_back({{"density beyond double"}, {.density = "1e309", .spacing = "abc"}, Step::Read, "EOverflow",
                    "Floating point overflow"});
    rows.push_back({{"height 1e309 m"}, {.height = "1e312"}, Step::Read, "EOverflow", "Floating point overflow"});
    rows.push_back({{"height 1e308 m overflows g1"}, {.height = "1e311"}, Step::G1, "EOverflow",
                    "Floating point overflow"});
    rows.push_back({{"inputs fit, g1 does not"}, {.height = "1e300", .width = "1e300"}, Step::G1, "EOverflow",
                    "Floating point overflow"});
    rows.push_back({{"comma under point"}, {.loadFactor = "1,1"}, Step::Read, "EConvertError",
                    "'1,1' is not a valid floating point value"});
    rows.push_back({{"message keeps the text"}, {.spacing = " 3 5 0"}, Step::Read, "EConvertError",
                    "' 3 5 0' is not a valid floating point value"});
    return rows;
}

using FailureTest = BattenWeightRows<FailureRow>;

TEST_P(FailureTest, AtItsStep) {
    const FailureRow& row = GetParam();
    std::optional<BattenInputs> inputs;
    try {
        inputs = Read(row.entries);
        ASSERT_EQ(row.step, Step::G1) << "read without a failure";
        CalcG1(*inputs);
        FAIL() << "no failure";
    } catch (const Exception& failure) {
        EXPECT_EQ(row.step, inputs ? Step::G1 : Step::Read);
        EXPECT_EQ(std::string(failure.ClassName()), row.className);
        EXPECT_EQ(std::string(failure.what()), row.message);
        if (row.className.starts_with("EZero") || row.className.starts_with("EInvalid") ||
            row.className.starts_with("EOverflow")) {
            EXPECT_NE(dynamic_cast<const EMathError*>(&failure), nullptr);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, FailureTest, testing::ValuesIn(FailureRows()), test::RowName);

struct GOverflowRow : test::Tagged {
    const char* g1;
    int position;
    bool overflows;
};

const GOverflowRow kGOverflowRows[] = {
    {{"6.8e4931 at 55 degrees fits"}, "6.8e4931", 8, false},
    {{"6.9e4931 at 55 degrees"}, "6.9e4931", 8, true},
    {{"one unit above the last that fits at 55 degrees"}, "6.829058783350509793e4931", 8, true},
    {{"largest extended at 15 degrees"}, "1.1897e4932", 0, true},
};

using GOverflowTest = BattenWeightRows<GOverflowRow>;

TEST_P(GOverflowTest, BeyondExtended) {
    const GOverflowRow& row = GetParam();
    if (row.overflows) {
        EXPECT_THROW(GText(row.g1, row.position), EOverflow);
    } else {
        EXPECT_TRUE(GText(row.g1, row.position).ends_with("E4932"));
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, GOverflowTest, testing::ValuesIn(kGOverflowRows), test::RowName);

TEST_F(BattenWeight, CommaMark) {
    test::DecimalMarkScope comma(',');
    Entries e;
    e.loadFactor = "1,1";
    EXPECT_EQ(G1Text(e), "5,0");
    EXPECT_EQ(GText("5,0", 3), "5,8");
    e.loadFactor = "1.3";
    try {
        G1Text(e);
        ADD_FAILURE() << "accepted";
    } catch (const EConvertError& failure) {
        EXPECT_EQ(std::string(failure.what()), "'1.3' is not a valid floating point value");
    }
    e.loadFactor = "1";
    EXPECT_EQ(G1Text(e), "4,6");
}

TEST_F(BattenWeight, NothingLeftBehindAfterFailure) {
    const Entries zero{.spacing = "0"};
    const Entries invalid{.height = "0", .spacing = "0"};
    const Entries huge{.height = "1e300", .width = "1e300"};
    for (const Entries& bad : {zero, invalid, huge}) {
        SCOPED_TRACE("hб " + bad.height + ", bб " + bad.width + ", Sб " + bad.spacing);
        EXPECT_THROW(CalcG1(Read(bad)), EMathError);
        EXPECT_TRUE(ArithmeticModeIsSet());
        EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
        EXPECT_EQ(G1Text(Entries{}), "5.0");
    }
    EXPECT_THROW(GText("1e4932", 8), EOverflow);
    EXPECT_TRUE(ArithmeticModeIsSet());
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(GText("5.0", 3), "5.8");
}

struct RoofAngleRow : test::Named {
    int position;
    double cosine;
};

std::vector<RoofAngleRow> RoofAngleRows() {
    std::vector<RoofAngleRow> rows;
    const double cosines[] = {0.966, 0.94, 0.906, 0.866, 0.819, 0.766, 0.707, 0.643, 0.574};
    for (int p = 0; p < 9; ++p)
        rows.push_back({{"position " + std::to_string(p)}, p, cosines[p]});
    return rows;
}

using RoofAngleTableTest = BattenWeightRows<RoofAngleRow>;

TEST_P(RoofAngleTableTest, Cosine) {
    const RoofAngleRow& row = GetParam();
    // The cosines are the list's own numbers, compared as they are written.
    EXPECT_EQ(RoofAngleTable(row.position), std::optional<double>(row.cosine));
    EXPECT_EQ(RoofAngleTable(-1), std::nullopt);
    EXPECT_EQ(RoofAngleTable(9), std::nullopt);
    EXPECT_EQ(Bits(CosAlpha), Bits(0.866));
}

INSTANTIATE_TEST_SUITE_P(Rows, RoofAngleTableTest, testing::ValuesIn(RoofAngleRows()), test::RowName);

struct LoadFactorRow : test::Named {
    char mark;
    int position;
    std::string text;
};

std::vector<LoadFactorRow> LoadFactorRows() {
    std::vector<LoadFactorRow> rows;
    const char* point[] = {"1.1", "1.2", "1.3", "1"};
    const char* comma[] = {"1,1", "1,2", "1,3", "1"};
    for (int p = 0; p < 4; ++p) {
        rows.push_back({{"point, position " + std::to_string(p)}, '.', p, point[p]});
        rows.push_back({{"comma, position " + std::to_string(p)}, ',', p, comma[p]});
    }
    return rows;
}

using LoadFactorTableTest = BattenWeightRows<LoadFactorRow>;

TEST_P(LoadFactorTableTest, TextAndValue) {
    const LoadFactorRow& row = GetParam();
    test::DecimalMarkScope scope(row.mark);
    EXPECT_EQ(FormatFactor(LoadFactorTable(row.position).value()), row.text);
    EXPECT_FALSE(LoadFactorTable(-1).has_value());
    EXPECT_FALSE(LoadFactorTable(4).has_value());
    const ExtendedValue exact[] = {EXTENDED(1.1L), EXTENDED(1.2L), EXTENDED(1.3L), EXTENDED(1.0L)};
    EXPECT_TRUE(SameExtended(LoadFactorTable(row.position).value(), exact[row.position].value));
}

INSTANTIATE_TEST_SUITE_P(Rows, LoadFactorTableTest, testing::ValuesIn(LoadFactorRows()), test::RowName);

} // namespace
