#pragma once
// The one display of failures: a modal box over all of the application's
// windows, captioned with the application title, with the error icon, the
// failure's message and one OK button.

#include <exception>

namespace ui {

// Shows the failure and returns once the user has closed the box, however he
// closed it. The box's text is rules::FailureText(rules::FailureMessage(failure)),
// plain text, drawn as far as its monitor can show it (DrawnText, ended by "…"
// where cut) and whole for a screen reader (the accessible name of the text)
// and for Ctrl+C or Ctrl+Insert, which copy the box (CopyBoxOnKey) and leave
// it up. While the box is up the event loop keeps running (a delay that
// expires meanwhile does its work, and a failure there stacks a second box on
// this one), and every other window of the application is disabled; after it
// the windows are enabled again and the window that was active is active
// again. The box stands on the monitor of that window (the primary monitor
// when none was active). The caption is the application display name read
// now. Nothing escapes: when the box itself cannot be made, the windows are
// still given back and the loop goes on.
void ShowFailure(const std::exception& failure) noexcept;

} // namespace ui
