#pragma once
// The site opened in a new tab of the browser (window.open, "_blank", with
// no reference back to this page); the outcome, a blocked pop-up among
// others, is not looked at.

namespace web {

void OpenSiteAddress(const char* address) noexcept;

} // namespace web
