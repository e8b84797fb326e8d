#pragma once
// What the toolkit is given of the program's command line: the program's name
// alone. The program takes no arguments, and Qt reads its own options from
// the ones it is given (-qwindowtitle, -reverse, -qwindowgeometry,
// -stylesheet, -style, -platform, ...), which would retitle, mirror, move or
// restyle the window; so every argument is dropped, without a word. The
// platform can still be chosen through QT_QPA_PLATFORM.
//
//   {"batten-weight", "-reverse", "-qwindowtitle", "other"} -> 1, {"batten-weight"}
//   {"/usr/bin/batten-weight"}                             -> 1, {"/usr/bin/batten-weight"}
//   no arguments at all (argc 0), or a null name            -> 1, {"batten-weight"}
//
// QApplication keeps the count and the list it is given, so this object must
// outlive it.

#include <string>

namespace app {

class ToolkitArguments {
public:
    ToolkitArguments(int argc, char** argv);

    ToolkitArguments(const ToolkitArguments&) = delete;
    ToolkitArguments& operator=(const ToolkitArguments&) = delete;

    int& Count() { return count_; }
    char** Values() { return values_; }

private:
    std::string name_;
    int count_ = 1;
    char* values_[2] = {nullptr, nullptr};
};

} // namespace app
