#include "rules/box_copy.h"

namespace rules {

namespace {

std::string WithoutMnemonic(const std::string& caption) {
    std::string plain;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size())
            ++i;
        else if (caption[i] == '&')
            continue;
        plain += caption[i];
    }
    return plain;
}

} // namespace

std::string BoxCopyText(const std::string& caption, const std::string& text,
                        const std::vector<std::string>& buttons) {
    const std::string divider = std::string(27, '-') + '\n';
    std::string line;
    for (const std::string& button : buttons)
        line += WithoutMnemonic(button) + "   ";
    return divider + caption + '\n' + divider + text + '\n' + divider + line + '\n' + divider;
}

bool IsCopyKey(const KeyPress& press) {
    const Modifiers& m = press.modifiers;
    if (!m.control || m.shift || m.alt || m.meta)
        return false;
    return press.key == Key::C || press.key == Key::Insert;
}

} // namespace rules
