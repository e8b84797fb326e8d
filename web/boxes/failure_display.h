#pragma once
// The failure display of the page: the failure's message after the period
// rule (rules::FailureText) in a modal box of the page (bwPage.showFailure:
// a <dialog> shown modally, captioned with the application title, with the
// error sign and one OK button). The page behind it is inert until it is
// closed; the page's timers go on, and a failure of a delay's work while it
// is up shows a second box on top of it.
//   EConvertError of "abc" -> "'abc' is not a valid floating point value."

#include <exception>

namespace web {

void ShowFailure(const std::exception& failure) noexcept;

} // namespace web
