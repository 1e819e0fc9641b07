/*
 * Picks the device path for a port number from the given map, then the environment, then the
 * standard name, without checking that the device exists.
 */
#include "platform/serial/port_map.h"

#include "platform/serial/serial_error.h"

#include <cstdlib>
#include <string>

namespace despatchly::serial {

PortMap::PortMap(std::map<int, std::filesystem::path> devices) : devices_(std::move(devices)) {}

std::filesystem::path PortMap::devicePath(int portNumber) const {
    if (portNumber < 1)
        throw SerialError(ErrorKind::NoSuchPort,
                          "Serial port " + std::to_string(portNumber) + " does not exist: ports are numbered from 1");
    if (const auto given = devices_.find(portNumber); given != devices_.end())
        return given->second;
    const std::string variable = "DESPATCHLY_COM" + std::to_string(portNumber);
    // A variable that is set but empty counts as not set.
    if (const char* fromEnvironment = std::getenv(variable.c_str()); fromEnvironment && *fromEnvironment)
        return fromEnvironment;
    // Ports count from 1 but devices from 0: port 1 is /dev/ttyS0.
    return "/dev/ttyS" + std::to_string(portNumber - 1);
}

} // namespace despatchly::serial
