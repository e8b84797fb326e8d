#pragma once
// The site button's address handed to the desktop, to open in the default
// browser.

namespace ui {

// Asks the desktop to open the address with its default handler. Whether it
// could is not looked at: nothing is reported and nothing in the window
// changes.
void OpenSiteAddress(const char* address);

} // namespace ui
