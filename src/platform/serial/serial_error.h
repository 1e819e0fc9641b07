#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::serial {

// Why a serial port could not be set up or used.
enum class ErrorKind {
    InvalidSettings,   // the line settings text cannot be understood
    NoSuchPort,        // the port number maps to no device
    Missing,           // the device does not exist
    Busy,              // another program holds the port
    PermissionDenied,  // the user may not open the device
    NotSerial,         // the path is not a terminal device
    Refused,           // the device does not accept the line settings
    NotOpen,           // the port is used while closed
    Io,                // reading or writing failed, or the device went away
};

class SerialError : public std::runtime_error {
public:
    SerialError(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

    ErrorKind kind() const { return kind_; }

private:
    ErrorKind kind_;
};

} // namespace despatchly::serial
