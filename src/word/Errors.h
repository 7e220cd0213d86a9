#pragma once
// Typed errors of the core. Each carries the exact message the user sees;
// the front ends decide how to show it (message box or standard error).

#include <stdexcept>
#include <string>

namespace nrf {

// Base of every error the core raises on purpose.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number by the integer conversion rule.
// Message: "'<text>' is not a valid integer value".
class EConvertError : public Error {
public:
    explicit EConvertError(const std::string& text);
    const std::string& Text() const noexcept { return text_; }

private:
    std::string text_;
};

// A text that is none of a choice setting's words.
// Message: "'<text>' is not a <name> (<word>, <word>, ...)".
class ESettingTextError : public Error {
public:
    using Error::Error;
};

}  // namespace nrf
