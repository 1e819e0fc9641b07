/*
 * Reads line settings from text, writes them back as text, and puts them into a termios structure.
 * Parsing splits the text at commas, trims the fields and checks them in order, so the first wrong
 * one decides the error. One speed table serves both parsing and applying, which keeps them in
 * agreement on what is supported. Nothing here opens a port: the caller supplies the termios and
 * has to set it on the device.
 */
#include "platform/serial/line_settings.h"

#include "platform/serial/serial_error.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>
#include <vector>

namespace despatchly::serial {

namespace {

// A speed missing from this table is refused, even if the device could run at it.
constexpr std::array<std::pair<int, speed_t>, 15> kSpeeds{{
    {50, B50},
    {75, B75},
    {110, B110},
    {150, B150},
    {300, B300},
    {600, B600},
    {1200, B1200},
    {2400, B2400},
    {4800, B4800},
    {9600, B9600},
    {19200, B19200},
    {38400, B38400},
    {57600, B57600},
    {115200, B115200},
    {230400, B230400},
}};

std::optional<speed_t> findSpeed(int speed) {
    for (const auto& [value, code] : kSpeeds)
        if (value == speed)
            return code;
    return std::nullopt;
}

// A field of blanks only becomes empty, and the checks on each field then refuse it.
std::string_view trimmed(std::string_view field) {
    const auto first = field.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = field.find_last_not_of(" \t");
    return field.substr(first, last - first + 1);
}

// Empty fields are kept: "9600,,8,1" gives four, the second empty, and a trailing comma adds one
// more. The views point into `text`, which must outlive them.
std::vector<std::string_view> splitFields(std::string_view text) {
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    for (;;) {
        const auto comma = text.find(',', start);
        // Without a further comma the length is npos, which takes the rest of the text.
        fields.push_back(trimmed(text.substr(start, comma == std::string_view::npos ? comma : comma - start)));
        if (comma == std::string_view::npos)
            return fields;
        start = comma + 1;
    }
}

// Being noreturn, it lets the functions below end with a call to it instead of a return value.
[[noreturn]] void invalid(std::string_view text, const std::string& why) {
    throw SerialError(ErrorKind::InvalidSettings,
                      "Serial line settings \"" + std::string(text) + "\" are not valid: " + why);
}

bool readNumber(std::string_view field, int& value) {
    const auto* end = field.data() + field.size();
    const auto [ptr, ec] = std::from_chars(field.data(), end, value);
    // The whole field must be used up: "9600x" stops at the x and fails, as do "+9600" and a
    // number too large for int.
    return !field.empty() && ec == std::errc() && ptr == end;
}

Parity parityFromLetter(std::string_view text, std::string_view field) {
    if (field.size() == 1) {
        switch (field[0]) {
        case 'n': case 'N': return Parity::None;
        case 'e': case 'E': return Parity::Even;
        case 'o': case 'O': return Parity::Odd;
        case 'm': case 'M': return Parity::Mark;
        case 's': case 'S': return Parity::Space;
        default: break;
        }
    }
    invalid(text, "the parity must be n, e, o, m or s");
}

// Compared as text, not as a number, so "1.0" is refused.
StopBits stopBitsFromText(std::string_view text, std::string_view field) {
    if (field == "1")
        return StopBits::One;
    if (field == "1.5")
        return StopBits::OneAndHalf;
    if (field == "2")
        return StopBits::Two;
    invalid(text, "the stop bits must be 1, 1.5 or 2");
}

char parityLetter(Parity parity) {
    switch (parity) {
    case Parity::None: return 'n';
    case Parity::Even: return 'e';
    case Parity::Odd: return 'o';
    case Parity::Mark: return 'm';
    case Parity::Space: return 's';
    }
    // Reached only by a value outside the enumeration.
    return 'n';
}

} // namespace

LineSettings LineSettings::parse(std::string_view text) {
    const auto fields = splitFields(text);
    // Too many fields are refused just like too few.
    if (fields.size() != 4)
        invalid(text, "expected speed, parity, data bits and stop bits separated by commas");

    LineSettings settings;
    // "-9600" reads as a number, so the sign needs its own test.
    if (!readNumber(fields[0], settings.speed) || settings.speed <= 0)
        invalid(text, "the speed must be a whole number");
    if (!findSpeed(settings.speed))
        invalid(text, "the speed " + std::to_string(settings.speed) + " is not supported");
    settings.parity = parityFromLetter(text, fields[1]);
    if (!readNumber(fields[2], settings.dataBits) || settings.dataBits < 5 || settings.dataBits > 8)
        invalid(text, "the data bits must be 5, 6, 7 or 8");
    settings.stopBits = stopBitsFromText(text, fields[3]);
    return settings;
}

// The reverse of parse(): settings that came from parse() give a text that parses to equal
// settings, though blanks and the letter's case are not kept.
std::string LineSettings::text() const {
    const char* stop = stopBits == StopBits::One ? "1" : stopBits == StopBits::OneAndHalf ? "1.5" : "2";
    return std::to_string(speed) + ',' + parityLetter(parity) + ',' + std::to_string(dataBits) + ',' + stop;
}

void applyLineSettings(termios& t, const LineSettings& settings) {
    // Looked up before `t` is touched, so an unsupported speed throws and leaves it unchanged.
    // Settings filled in by hand have not been through parse().
    const auto speed = findSpeed(settings.speed);
    if (!speed)
        throw SerialError(ErrorKind::InvalidSettings,
                          "Serial speed " + std::to_string(settings.speed) + " is not supported");

    ::cfmakeraw(&t);
    // cfmakeraw does not clear all of these, so software flow control or input parity checking
    // could remain from the earlier state.
    t.c_iflag &= ~(IXON | IXOFF | IXANY | INPCK);
    // The old size, parity and stop bits must go first, since the switches below only add bits.
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CMSPAR | CSTOPB | CRTSCTS);
    // CREAD turns the receiver on; CLOCAL ignores the modem control lines, so a cable without
    // carrier detect still works.
    t.c_cflag |= CREAD | CLOCAL;

    switch (settings.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    // Any number other than 5, 6 or 7 gives 8 data bits.
    default: t.c_cflag |= CS8; break;
    }
    switch (settings.parity) {
    case Parity::None: break;
    case Parity::Even: t.c_cflag |= PARENB; break;
    case Parity::Odd: t.c_cflag |= PARENB | PARODD; break;
    // CMSPAR makes the parity bit constant: 1 (mark) with PARODD, 0 (space) without it.
    case Parity::Mark: t.c_cflag |= PARENB | CMSPAR | PARODD; break;
    case Parity::Space: t.c_cflag |= PARENB | CMSPAR; break;
    }
    if (settings.stopBits != StopBits::One)
        t.c_cflag |= CSTOPB;

    // Never wait in read(): the caller polls and takes what has arrived.
    t.c_cc[VMIN] = 0;
    // With both at 0, a read() that finds nothing returns 0 instead of blocking.
    t.c_cc[VTIME] = 0;

    ::cfsetispeed(&t, *speed);
    ::cfsetospeed(&t, *speed);
}

} // namespace despatchly::serial
