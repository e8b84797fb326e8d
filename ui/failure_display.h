#pragma once
// The one display of failures: a modal box captioned with the application
// title, with the error icon and one OK button.

#include <QString>

#include <exception>

namespace ui {

// The message as the box shows it: one "." is appended when the message is
// not empty and its last character's code is above that of ".".
//   "Floating point overflow" -> "Floating point overflow."
//   "Done." / "a b " / "(x)" / "" -> unchanged
QString FailureText(const QString& message);

// Shows the failure and returns once the user has closed the box.
void ShowFailure(const std::exception& failure);

} // namespace ui
