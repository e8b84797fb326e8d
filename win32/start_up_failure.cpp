#include "win32/start_up_failure.h"

#include "rules/start_up_failure_text.h"
#include "rules/utf16.h"
#include "win32/controls/window_text.h"

#include <windows.h>

#include <string>

namespace win32 {

namespace {

std::string ModuleFileName() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return "batten-weight.exe";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    return rules::Utf8(std::u16string(name.begin(), name.end()));
}

} // namespace

std::uintptr_t ImageOffset(const void* address) {
    const auto image = reinterpret_cast<std::uintptr_t>(GetModuleHandleW(nullptr));
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    return at >= image ? at - image : at;
}

void ShowStartUpFailure(const std::exception_ptr& failure, std::uintptr_t address) noexcept {
    try {
        const rules::StartUpFailure described = rules::DescribeStartUpFailure(failure);
        const std::string text =
            rules::StartUpFailureText(described.className, ModuleFileName(), address, described.message);
        MessageBoxW(nullptr, WideFromUtf8(text).c_str(), WideFromUtf8(rules::kStartUpFailureCaption).c_str(),
                    MB_OK | MB_ICONERROR);
    } catch (...) {
        // The program ends with exit code 1 all the same.
    }
}

} // namespace win32
