#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::ui {

// A run-time error of the form model, numbered as the original platform
// numbered it, because screens and their error handlers compare the numbers.
class UiError : public std::runtime_error {
public:
    UiError(int number, const std::string& text) : std::runtime_error(text), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

namespace error {
constexpr int InvalidProcedureCall = 5;
constexpr int FileNotFound = 53;
constexpr int InvalidPropertyValue = 380;
constexpr int InvalidPropertyArrayIndex = 381;
constexpr int TextReadOnly = 383;
constexpr int AlreadyShownModal = 400;
constexpr int NoCurrentRow = 6148;
} // namespace error

UiError invalidProcedureCall();
UiError invalidPropertyValue();
UiError invalidPropertyArrayIndex();

} // namespace despatchly::ui
