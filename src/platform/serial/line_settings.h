#pragma once

#include <string>
#include <string_view>

#include <termios.h>

namespace despatchly::serial {

enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

// The line settings of a serial port, written in configuration as
// "speed,parity,data bits,stop bits", for example "9600,n,8,1".
struct LineSettings {
    int speed = 9600;
    Parity parity = Parity::None;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;

    // Reads "speed,parity,data bits,stop bits": a speed the line supports,
    // parity n, e, o, m or s (either case), 5 to 8 data bits and 1, 1.5 or 2
    // stop bits, blanks around each field allowed. Throws SerialError
    // (InvalidSettings) naming the field that is wrong.
    static LineSettings parse(std::string_view text);

    // "9600,n,8,1".
    std::string text() const;

    bool operator==(const LineSettings&) const = default;
};

// Turns `base` into a raw line with these settings: no canonical input, no
// echo, no translation of line endings, and no handshaking at all, neither
// RTS/CTS nor XON/XOFF (a scale is asked for a reading with DC1, which an
// XON/XOFF line would swallow). Reads return at once with what has arrived.
// 1.5 stop bits are asked for as two: the line gives 1.5 when it runs with 5
// data bits.
void applyLineSettings(termios& base, const LineSettings& settings);

} // namespace despatchly::serial
