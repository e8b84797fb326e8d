#include "app/toolkit_arguments.h"

namespace app {

ToolkitArguments::ToolkitArguments(int argc, char** argv)
    : name_(argc > 0 && argv != nullptr && argv[0] != nullptr ? argv[0] : "batten-weight") {
    values_[0] = name_.data();
}

} // namespace app
