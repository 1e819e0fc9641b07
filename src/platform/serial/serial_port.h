#pragma once

#include "platform/serial/line_settings.h"
#include "platform/serial/port_map.h"

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace despatchly::serial {

// A serial port used by polling: raw line, no handshaking, reads that never
// wait. The port is held exclusively while open, so a second program (or a
// second screen) finds it busy. Every failure throws SerialError with a
// message a user can act on; the port then stays closed.
class SerialPort {
public:
    SerialPort() = default;
    ~SerialPort();
    SerialPort(SerialPort&& other) noexcept;
    SerialPort& operator=(SerialPort&& other) noexcept;
    SerialPort(const SerialPort&) = delete;
    SerialPort& operator=(const SerialPort&) = delete;

    // Opens port `portNumber` (1 for the first) as `ports` names it. An open
    // port is closed first.
    void open(int portNumber, const LineSettings& settings, const PortMap& ports = PortMap());
    void open(const std::filesystem::path& device, const LineSettings& settings);

    bool isOpen() const { return fd_ >= 0; }
    // The device of the open port (empty when closed).
    const std::filesystem::path& device() const { return device_; }

    // Releases the port; does nothing when it is closed.
    void close() noexcept;

    // Drops whatever is waiting in the receive and the transmit buffers.
    void discardBuffers();
    // Sends all of `bytes`.
    void write(std::string_view bytes);
    // The number of received bytes waiting to be read.
    std::size_t bytesWaiting() const;
    // Everything received so far, as it arrived; empty when nothing has.
    // Throws SerialError (Io) once the device has gone away.
    std::string readAvailable();

private:
    void requireOpen(const char* action) const;
    [[noreturn]] void failIo(const char* action, int error) const;

    int fd_ = -1;
    std::filesystem::path device_;
};

} // namespace despatchly::serial
