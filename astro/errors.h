#pragma once

#include <exception>
#include <string>

namespace astro {

// The root of every error the system raises; it carries only its message.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// A text or a calendar date that cannot be converted.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// The body stays above or below its standard altitude all day.
class E_NoRiseSet : public Exception {
public:
    using Exception::Exception;
};

// An argument outside what an algorithm can answer.
class E_OutOfAlgorithmRange : public Exception {
public:
    using Exception::Exception;
};

// Floating-point conditions that the arithmetic reports as errors.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

}  // namespace astro
