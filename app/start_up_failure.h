#pragma once
// The failure of a start-up that could not build the window: a box captioned
// "Application Error" with the error icon and one OK button, after which the
// program ends with exit code 1.
//
// StartUpFailureText(class, module, address, message):
//   "EOutOfResources", "batten-weight", 0x1A2B4, "Not enough timers available"
//     -> "Exception EOutOfResources in module batten-weight at 0001A2B4.\n"
//        "Not enough timers available."
//   message "" -> the first line and an empty second line
//
// StartUpMessage, the second line: the message with one "." appended when it
// is not empty and does not end in "." (not the failure box's rule, which
// adds none after ")" or "!"):
//   "Not enough timers available" -> "Not enough timers available."
//   "Out of memory (heap)" -> "Out of memory (heap)."    "Stop!" -> "Stop!."
//   "Done." -> "Done."    "" -> ""    "a " -> "a ."

#include <QString>

#include <cstdint>
#include <exception>

namespace app {

QString StartUpMessage(const QString& message);

QString StartUpFailureText(const QString& className, const QString& module, std::uintptr_t address,
                           const QString& message);

// Shows the failure that ended start-up and returns when the box is closed.
// The text is plain, never markup, and holds the whole message
// (FailureMessage).
// The address shown is that of the code that caught the failure, counted from
// the start of the program's image. Failures that are not calc::Exception
// are shown with the class name "Exception".
void ShowStartUpFailure(const std::exception_ptr& failure);

} // namespace app
