#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::gfx {

// The few kinds of printer failure the print procedures tell apart.
enum class PrintErrorKind {
    PrinterNotAvailable,    // error 482 or 484: the printer cannot be reached
    PagePropertyInsidePage, // error 396: a page property set after output began on the page
    Other,
};

// A printer failure with the error number the print procedures show.
class PrintError : public std::runtime_error {
public:
    PrintError(PrintErrorKind kind, int number, const std::string& text);

    static PrintError notAvailable(const std::string& detail, int number = 482);
    static PrintError insidePage(const std::string& property);

    PrintErrorKind kind() const { return kind_; }
    int number() const { return number_; }

private:
    PrintErrorKind kind_;
    int number_;
};

} // namespace despatchly::gfx
