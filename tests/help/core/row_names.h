#pragma once
// Test help: the rows of a GoogleTest table, named and printed by their tag,
// as a Qt Test row is by its tag. A row type derives from Tagged, whose tag
// shows the input ("angle [30] + 4 -> 4[0]"). GoogleTest takes only letters,
// digits and "_" in a name, so the name is the tag with every other run of
// characters made one "_", and the row's number after it, which keeps two
// tags alike in those letters apart; a failure prints the tag whole.
//
//   struct Row : test::Tagged { int itemIndex; ... };
//   const Row kRows[] = {{{"angle 3 Down -> 4"}, 3, ...}, ...};
//   INSTANTIATE_TEST_SUITE_P(Rows, ArrowStepTest, testing::ValuesIn(kRows), test::RowName);
//   "angle 3 \"30\" Down -> 4" (row 0) -> "angle_3_30_Down_4_0"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace test {

struct Tagged {
    const char* tag;
};

// A row whose tag is made with the table, as rows made in a loop are:
//   rows.push_back({{"7 * 10^" + std::to_string(k)}, ...})
struct Named {
    std::string tag;
};

std::ostream& operator<<(std::ostream& out, const Tagged& row);
std::ostream& operator<<(std::ostream& out, const Named& row);

std::string NameFromTag(const char* tag, std::size_t index);
inline std::string NameFromTag(const std::string& tag, std::size_t index) { return NameFromTag(tag.c_str(), index); }

struct RowNamer {
    template <class Row>
    std::string operator()(const testing::TestParamInfo<Row>& info) const {
        return NameFromTag(info.param.tag, info.index);
    }
};

inline constexpr RowNamer RowName{};

} // namespace test
