#pragma once
// The failures a calculation can raise. Each carries one fixed English
// message without a final period (the failure display adds one); what() gives
// it in UTF-8, and ClassName() the class name shown when start-up fails.
//
//   Exception
//   ├── EConvertError    "'<text>' is not a valid floating point value"
//   ├── EExternal
//   │   └── EMathError
//   │       ├── EZeroDivide  "Floating point division by zero"
//   │       ├── EInvalidOp   "Invalid floating point operation"
//   │       └── EOverflow    "Floating point overflow"
//   └── EOutOfResources  "Not enough timers available"

#include <exception>
#include <string>

namespace calc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message);
    const char* what() const noexcept override;
    // The whole message, also where the text it names holds a NUL character.
    const std::string& Message() const noexcept;
    virtual const char* ClassName() const noexcept;

private:
    std::string message_;
};

class EConvertError : public Exception {
public:
    // The message names the whole text exactly as it was read.
    explicit EConvertError(const std::string& text);
    const char* ClassName() const noexcept override;
};

class EExternal : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
    const char* ClassName() const noexcept override;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide();
    const char* ClassName() const noexcept override;
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp();
    const char* ClassName() const noexcept override;
};

class EOverflow : public EMathError {
public:
    EOverflow();
    const char* ClassName() const noexcept override;
};

class EOutOfResources : public Exception {
public:
    EOutOfResources();
    const char* ClassName() const noexcept override;
};

} // namespace calc
