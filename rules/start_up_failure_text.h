#pragma once
// The failure of a start-up that could not build the window: what its box
// says before the program ends with exit code 1.
//
// StartUpFailureText(class, module, address, message):
//   "EOutOfResources", "batten-weight", 0x1A2B4, "Not enough timers available"
//     -> "Exception EOutOfResources in module batten-weight at 0001A2B4.\n"
//        "Not enough timers available."
//   message "" -> the first line and an empty second line
//   an address beyond 32 bits -> its low eight hexadecimal digits
//
// StartUpMessage, the second line: the message with one "." appended when it
// is not empty and does not end in "." (not the failure box's rule, which
// adds none after ")" or "!"):
//   "Not enough timers available" -> "Not enough timers available."
//   "Out of memory (heap)" -> "Out of memory (heap)."    "Stop!" -> "Stop!."
//   "Done." -> "Done."    "" -> ""    "a " -> "a ."
//
// DescribeStartUpFailure: the class name and whole message of what was thrown:
//   a calc::Exception          -> its ClassName() and Message()
//   another std::exception     -> "Exception" and its what()
//   anything else              -> "Exception" and ""

#include <cstdint>
#include <exception>
#include <string>

namespace rules {

inline constexpr char kStartUpFailureCaption[] = "Application Error";

std::string StartUpMessage(std::string message);

std::string StartUpFailureText(const std::string& className, const std::string& module,
                               std::uintptr_t address, const std::string& message);

struct StartUpFailure {
    std::string className;
    std::string message;
};

StartUpFailure DescribeStartUpFailure(const std::exception_ptr& failure);

} // namespace rules
