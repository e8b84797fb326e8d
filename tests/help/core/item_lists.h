#pragma once
// Test help: the lists of the rows of the drop-down box rules, by a short
// name, in the UTF-16 the rules take: the window's own lists from its
// control table, and two of the test's own.
//   "load"    -> "1.1" "1.2" "1.3" "1"          (ComboBox4's)
//   "angle"   -> "15" "20" ... "55"             (ComboBox6's)
//   "spacing" -> "250" "300" ... "2000"         (ComboBox5's)
//   "letters" -> "Abc" "abd"                    (for the case of letters)
//   "empty", or any other name -> no entry

#include "rules/form_definition.h"
#include "rules/utf16.h"

#include <string>
#include <vector>

namespace test {

// Header-only: the help links no part of the program; the suites that take
// these lists link the rules.
inline std::vector<std::u16string> ItemList(const std::string& name) {
    std::vector<std::string> items;
    if (name == "load")
        items = rules::Form1Component("ComboBox4").items;
    else if (name == "angle")
        items = rules::Form1Component("ComboBox6").items;
    else if (name == "spacing")
        items = rules::Form1Component("ComboBox5").items;
    else if (name == "letters")
        items = {"Abc", "abd"};
    std::vector<std::u16string> list;
    for (const std::string& item : items)
        list.push_back(rules::Utf16(item));
    return list;
}

} // namespace test
