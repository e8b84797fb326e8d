#pragma once
// The site button's greeting on the page (bwPage.showGreeting): a modal
// <dialog> captioned with the application title, with the greeting text and
// one OK button, closed by OK, Enter, Escape or its close box. The page
// cannot wait for it, so it returns at once; what is to follow its closing
// is given to AfterGreeting, and runs when the page reports it closed
// (GreetingClosed).
//   ShowGreeting(), AfterGreeting(f), the dialog closed -> f runs, once
//   GreetingClosed() with nothing waiting               -> nothing

#include <functional>

namespace web {

void ShowGreeting();
void AfterGreeting(std::function<void()> next);
void GreetingClosed();

} // namespace web
