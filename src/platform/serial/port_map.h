#pragma once

#include <filesystem>
#include <map>

namespace despatchly::serial {

// Turns a port number from configuration (1 for the first port) into a
// device. Port n is /dev/ttyS<n-1> unless a device is given for it: in the
// constructor, or in the environment as DESPATCHLY_COM<n> (for example
// DESPATCHLY_COM1=/dev/ttyUSB0), which lets a station use a USB adapter and
// tests a pseudo-terminal. A device given to the constructor wins over the
// environment.
class PortMap {
public:
    explicit PortMap(std::map<int, std::filesystem::path> devices = {});

    // Throws SerialError (NoSuchPort) for a number below 1.
    std::filesystem::path devicePath(int portNumber) const;

private:
    std::map<int, std::filesystem::path> devices_;
};

} // namespace despatchly::serial
