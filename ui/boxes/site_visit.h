#pragma once
// What the site button does: greet, then hand the author's web site to the
// desktop to open in the default browser.

class QWidget;

namespace ui {

// Shows the greeting (ShowGreeting) and, only once it has closed, however it
// was closed, opens SiteAddress. A failure to make or show the greeting
// propagates, and then nothing is opened.
//   greeting closed by OK / Enter / Escape / close box -> SiteAddress opened once
void GreetAndOpenSite(QWidget* mainWindow);

// Asks the desktop to open SiteAddress with its default handler. Whether it
// could is not looked at: nothing is reported and nothing in the window
// changes.
void OpenSiteAddress();

} // namespace ui
