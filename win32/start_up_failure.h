#pragma once
// The failure of a start-up that could not build the window on Win32: the
// system's message box captioned rules::kStartUpFailureCaption ("Application
// Error") with the error icon, the text of rules::StartUpFailureText and one
// OK button; the program then ends with exit code 1.

#include <cstdint>
#include <exception>

namespace win32 {

// `address` is the code that caught the failure, counted from the start of
// the program's image, so that it names the same code on every run.
void ShowStartUpFailure(const std::exception_ptr& failure, std::uintptr_t address) noexcept;

// An address within the program's image, counted from the image's start.
std::uintptr_t ImageOffset(const void* address);

} // namespace win32
