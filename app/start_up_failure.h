#pragma once
// The failure of a start-up that could not build the window: a box captioned
// rules::kStartUpFailureCaption ("Application Error") with the error icon, the
// text of rules::StartUpFailureText and one OK button, after which the
// program ends with exit code 1.

#include <exception>

namespace app {

// Shows the failure that ended start-up and returns when the box is closed.
// The text is plain, never markup, and holds the whole message.
// The address shown is that of the code that caught the failure, counted from
// the start of the program's image. Failures that are not calc::Exception
// are shown with the class name "Exception".
void ShowStartUpFailure(const std::exception_ptr& failure);

} // namespace app
