#include "platform/serial/serial_port.h"

#include "platform/serial/serial_error.h"

#include <array>
#include <cerrno>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace despatchly::serial {

namespace {

// How long a write may wait for room in the transmit buffer.
constexpr int kWriteTimeoutMs = 2000;

std::string describe(int error) {
    return std::generic_category().message(error);
}

SerialError openError(const std::filesystem::path& device, int error) {
    const std::string name = device.string();
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENXIO:
    case ENODEV:
    case EIO:  // a device node with no hardware behind it
        return SerialError(ErrorKind::Missing, "Serial port " + name + " does not exist");
    case EBUSY:
    case EWOULDBLOCK:
        return SerialError(ErrorKind::Busy, "Serial port " + name + " is in use by another program");
    case EACCES:
    case EPERM:
        return SerialError(ErrorKind::PermissionDenied,
                           "Permission denied for serial port " + name +
                               " (the user may need to be a member of the group owning it, often dialout)");
    default:
        return SerialError(ErrorKind::Io, "Serial port " + name + " cannot be opened: " + describe(error));
    }
}

// Closes a descriptor unless ownership is taken with release().
class FdGuard {
public:
    explicit FdGuard(int fd) : fd_(fd) {}
    ~FdGuard() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FdGuard(const FdGuard&) = delete;
    FdGuard& operator=(const FdGuard&) = delete;
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// A line that was hung up (the device unplugged, the other end of a
// pseudo-terminal closed) reads as empty; poll() tells it apart.
bool hungUp(int fd) {
    pollfd p{fd, POLLIN, 0};
    int ready;
    do
        ready = ::poll(&p, 1, 0);
    while (ready < 0 && errno == EINTR);
    return ready > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

} // namespace

SerialPort::~SerialPort() {
    close();
}

SerialPort::SerialPort(SerialPort&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), device_(std::move(other.device_)) {
    other.device_.clear();
}

SerialPort& SerialPort::operator=(SerialPort&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = std::exchange(other.fd_, -1);
        device_ = std::move(other.device_);
        other.device_.clear();
    }
    return *this;
}

void SerialPort::open(int portNumber, const LineSettings& settings, const PortMap& ports) {
    open(ports.devicePath(portNumber), settings);
}

void SerialPort::open(const std::filesystem::path& device, const LineSettings& settings) {
    close();
    const std::string name = device.string();

    const int raw = ::open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (raw < 0)
        throw openError(device, errno);
    FdGuard guard(raw);

    if (!::isatty(raw))
        throw SerialError(ErrorKind::NotSerial, name + " is not a serial port");
    // The advisory lock keeps out other programs that lock, and a second
    // opening by this program, even when running as root.
    if (::flock(raw, LOCK_EX | LOCK_NB) != 0)
        throw openError(device, errno);

    termios t{};
    if (::tcgetattr(raw, &t) != 0)
        throw openError(device, errno);
    applyLineSettings(t, settings);
    if (::tcsetattr(raw, TCSANOW, &t) != 0) {
        const int error = errno;
        throw SerialError(ErrorKind::Refused, "Serial port " + name + " refuses the settings " + settings.text() +
                                                  ": " + describe(error));
    }
    // tcsetattr() succeeds when any part of the change was taken, so check
    // the one a driver most often turns down.
    termios applied{};
    if (::tcgetattr(raw, &applied) != 0 || ::cfgetospeed(&applied) != ::cfgetospeed(&t))
        throw SerialError(ErrorKind::Refused,
                          "Serial port " + name + " does not accept the speed of " + settings.text());

    // Exclusive mode refuses every further open() of the line to anyone
    // but root.
    if (::ioctl(raw, TIOCEXCL) != 0)
        throw openError(device, errno);
    ::tcflush(raw, TCIOFLUSH);

    fd_ = guard.release();
    device_ = device;
}

void SerialPort::close() noexcept {
    if (fd_ < 0)
        return;
    // The exclusive mode stays on the line while anyone else holds it open;
    // drop it so the port can be opened again.
    ::ioctl(fd_, TIOCNXCL);
    ::close(fd_);
    fd_ = -1;
    device_.clear();
}

void SerialPort::discardBuffers() {
    requireOpen("discard the buffers of");
    if (::tcflush(fd_, TCIOFLUSH) != 0)
        failIo("discard the buffers of", errno);
}

void SerialPort::write(std::string_view bytes) {
    requireOpen("write to");
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(written));
            continue;
        }
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            failIo("write to", errno);
        pollfd p{fd_, POLLOUT, 0};
        const int ready = ::poll(&p, 1, kWriteTimeoutMs);
        if (ready == 0)
            throw SerialError(ErrorKind::Io, "Serial port " + device_.string() + " does not take data (timed out)");
        if (ready < 0 && errno != EINTR)
            failIo("write to", errno);
    }
}

std::size_t SerialPort::bytesWaiting() const {
    requireOpen("count the bytes of");
    int count = 0;
    if (::ioctl(fd_, FIONREAD, &count) != 0)
        failIo("count the bytes of", errno);
    return static_cast<std::size_t>(count);
}

std::string SerialPort::readAvailable() {
    requireOpen("read from");
    std::string received;
    std::array<char, 512> chunk;
    for (;;) {
        const ssize_t n = ::read(fd_, chunk.data(), chunk.size());
        if (n > 0) {
            received.append(chunk.data(), static_cast<std::size_t>(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 0 || errno == EAGAIN || errno == EWOULDBLOCK)
            break;
        // What did arrive is handed over; the failure shows on the next read.
        if (!received.empty())
            break;
        failIo("read from", errno);
    }
    if (received.empty() && hungUp(fd_))
        throw SerialError(ErrorKind::Io, "Serial port " + device_.string() + " has been disconnected");
    return received;
}

void SerialPort::requireOpen(const char* action) const {
    if (fd_ < 0)
        throw SerialError(ErrorKind::NotOpen, std::string("Cannot ") + action + " a serial port that is not open");
}

void SerialPort::failIo(const char* action, int error) const {
    throw SerialError(ErrorKind::Io,
                      std::string("Cannot ") + action + " serial port " + device_.string() + ": " + describe(error));
}

} // namespace despatchly::serial
