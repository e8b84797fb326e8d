#include "calc/failures.h"

#include <utility>

namespace calc {

Exception::Exception(std::string message) : message_(std::move(message)) {}
const char* Exception::what() const noexcept { return message_.c_str(); }
const std::string& Exception::Message() const noexcept { return message_; }
const char* Exception::ClassName() const noexcept { return "Exception"; }

EConvertError::EConvertError(const std::string& text)
    : Exception("'" + text + "' is not a valid floating point value") {}
const char* EConvertError::ClassName() const noexcept { return "EConvertError"; }

const char* EExternal::ClassName() const noexcept { return "EExternal"; }
const char* EMathError::ClassName() const noexcept { return "EMathError"; }

EZeroDivide::EZeroDivide() : EMathError("Floating point division by zero") {}
const char* EZeroDivide::ClassName() const noexcept { return "EZeroDivide"; }

EInvalidOp::EInvalidOp() : EMathError("Invalid floating point operation") {}
const char* EInvalidOp::ClassName() const noexcept { return "EInvalidOp"; }

EOverflow::EOverflow() : EMathError("Floating point overflow") {}
const char* EOverflow::ClassName() const noexcept { return "EOverflow"; }

EOutOfResources::EOutOfResources() : Exception("Not enough timers available") {}
const char* EOutOfResources::ClassName() const noexcept { return "EOutOfResources"; }

} // namespace calc
