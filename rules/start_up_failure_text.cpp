#include "rules/start_up_failure_text.h"

#include "calc/failures.h"
#include "rules/failure_text.h"

#include <cstdio>

namespace rules {

std::string StartUpMessage(std::string message) {
    if (!message.empty() && message.back() != '.')
        message += '.';
    return message;
}

std::string StartUpFailureText(const std::string& className, const std::string& module,
                               std::uintptr_t address, const std::string& message) {
    char hex[9];
    std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(address & 0xFFFFFFFFu));
    return "Exception " + className + " in module " + module + " at " + hex + ".\n" + StartUpMessage(message);
}

StartUpFailure DescribeStartUpFailure(const std::exception_ptr& failure) {
    StartUpFailure described{"Exception", ""};
    try {
        std::rethrow_exception(failure);
    } catch (const calc::Exception& e) {
        described = {e.ClassName(), FailureMessage(e)};
    } catch (const std::exception& e) {
        described.message = FailureMessage(e);
    } catch (...) {
    }
    return described;
}

} // namespace rules
