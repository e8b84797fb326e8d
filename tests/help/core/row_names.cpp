#include "row_names.h"

#include <cctype>

namespace test {

std::ostream& operator<<(std::ostream& out, const Tagged& row) { return out << '"' << row.tag << '"'; }

std::ostream& operator<<(std::ostream& out, const Named& row) { return out << '"' << row.tag << '"'; }

std::string NameFromTag(const char* tag, std::size_t index) {
    std::string name;
    bool gap = false;
    for (const char* c = tag; *c != '\0'; ++c) {
        const auto byte = static_cast<unsigned char>(*c);
        if (std::isalnum(byte) && byte < 0x80) {
            if (gap && !name.empty())
                name += '_';
            name += char(byte);
            gap = false;
        } else {
            gap = true;
        }
    }
    if (!name.empty())
        name += '_';
    return name + std::to_string(index);
}

} // namespace test
