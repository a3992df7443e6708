#pragma once
// Exceptions raised by the arithmetic and number-text routines.
//
// Every exception carries its message; the window shows that message as it
// stands when an exception reaches the top of an event handler.

#include <exception>
#include <string>

namespace geomer {

// Common base: carries the text a person sees in the error box.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const char* what() const noexcept override { return FMessage.c_str(); }
    const std::string& Message() const noexcept { return FMessage; }

private:
    std::string FMessage;
};

// Base of the three floating-point faults.
class EMathError : public Exception {
public:
    using Exception::Exception;
};

// 0/0, the square root of a negative number, and other invalid operations.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Invalid floating point operation") {}
};

// A non-zero number divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Floating point division by zero") {}
};

// A result beyond the target format, also when rounding to double.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Floating point overflow") {}
};

// A result below the normal doubles whose 15 printed digits would not all be
// right.
class EUnderflow : public EMathError {
public:
    EUnderflow() : EMathError("Floating point underflow") {}
};

// A text that is not a number under the current format settings.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// What an allocation failure (std::bad_alloc) says to a person.
inline constexpr const char* kOutOfMemory = "недостаточно памяти";

}  // namespace geomer
