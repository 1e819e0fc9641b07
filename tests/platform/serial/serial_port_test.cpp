#include "platform/serial/serial_error.h"
#include "platform/serial/serial_port.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

namespace despatchly::serial {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal: the port opens the slave side, the test plays the
// device on the master side. The test keeps the slave open too, so the line
// lives on between openings of the port.
class PseudoTerminal {
public:
    PseudoTerminal() {
        if (::openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0)
            throw std::runtime_error("openpty failed");
        char name[PATH_MAX];
        if (::ttyname_r(slave_, name, sizeof name) != 0)
            throw std::runtime_error("ttyname_r failed");
        slaveName_ = name;
    }
    ~PseudoTerminal() {
        closeMaster();
        ::close(slave_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    const std::string& slaveName() const { return slaveName_; }

    // The line settings of the slave side, as the port left them.
    termios lineSettings() const {
        termios t{};
        EXPECT_EQ(::tcgetattr(master_, &t), 0);
        return t;
    }

    void send(const std::string& bytes) const {
        ASSERT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // What the port has sent: waits up to a second for `count` bytes, then
    // takes whatever else follows within a short while.
    std::string received(std::size_t count) const {
        std::string bytes;
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        int waitMs = 1000;
        for (;;) {
            pollfd p{master_, POLLIN, 0};
            if (::poll(&p, 1, waitMs) <= 0)
                return bytes;
            char chunk[256];
            const ssize_t n = ::read(master_, chunk, sizeof chunk);
            if (n <= 0)
                return bytes;
            bytes.append(chunk, static_cast<std::size_t>(n));
            waitMs = bytes.size() >= count ? 50
                                           : static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                  deadline - std::chrono::steady_clock::now())
                                                                  .count());
            if (waitMs <= 0)
                return bytes;
        }
    }

    void closeMaster() {
        if (master_ >= 0)
            ::close(master_);
        master_ = -1;
    }

private:
    int master_ = -1;
    int slave_ = -1;
    std::string slaveName_;
};

// Waits until the port has `count` bytes waiting (the line hands bytes over
// a moment after they were written).
void waitForInput(const SerialPort& port, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    while (port.bytesWaiting() < count && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    ASSERT_GE(port.bytesWaiting(), count);
}

ErrorKind openFailure(const std::filesystem::path& device, std::string* message = nullptr) {
    SerialPort port;
    try {
        port.open(device, LineSettings{});
    } catch (const SerialError& e) {
        EXPECT_FALSE(port.isOpen());
        if (message)
            *message = e.what();
        return e.kind();
    }
    ADD_FAILURE() << device << " opened";
    return ErrorKind::Io;
}

TEST(SerialPortTest, OpensByPortNumberWithTheLineSettingsOnARawLine) {
    struct Case {
        std::string settings;
        speed_t speed;
        bool twoStopBits;
    };
    for (const Case& c : std::vector<Case>{{"9600,n,8,1", B9600, false}, {"19200,n,8,2", B19200, true}}) {
        SCOPED_TRACE(c.settings);
        PseudoTerminal pty;
        SerialPort port;
        port.open(1, LineSettings::parse(c.settings), PortMap({{1, pty.slaveName()}}));
        ASSERT_TRUE(port.isOpen());
        EXPECT_EQ(port.device(), pty.slaveName());

        const termios t = pty.lineSettings();
        EXPECT_EQ(::cfgetispeed(&t), c.speed);
        EXPECT_EQ(::cfgetospeed(&t), c.speed);
        EXPECT_EQ(t.c_cflag & CSIZE, tcflag_t(CS8));
        EXPECT_EQ(t.c_cflag & PARENB, 0u);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL), 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_cc[VMIN], 0);
        EXPECT_EQ(t.c_cc[VTIME], 0);
    }
}

TEST(SerialPortTest, CarriesBytesBothWaysUnchanged) {
    PseudoTerminal pty;
    SerialPort port;
    port.open(pty.slaveName(), LineSettings::parse("9600,n,8,1"));

    port.write("\x11");
    EXPECT_EQ(pty.received(1), "\x11");

    // XON/XOFF bytes and line endings from the device arrive as they are.
    const std::string reply = "\x13\x11ST,GS,+012.345kg\r\n";
    pty.send(reply);
    waitForInput(port, reply.size());
    EXPECT_EQ(port.readAvailable(), reply);
    EXPECT_EQ(port.readAvailable(), "");
}

TEST(SerialPortTest, ReadingWhenNothingArrivedGivesEmptyText) {
    PseudoTerminal pty;
    SerialPort port;
    port.open(pty.slaveName(), LineSettings{});
    EXPECT_EQ(port.bytesWaiting(), 0u);
    EXPECT_EQ(port.readAvailable(), "");
}

TEST(SerialPortTest, DiscardingTheBuffersDropsStaleInput) {
    PseudoTerminal pty;
    SerialPort port;
    port.open(pty.slaveName(), LineSettings{});
    pty.send("  0.500kg\r\n");
    waitForInput(port, 11);

    port.discardBuffers();
    EXPECT_EQ(port.readAvailable(), "");

    pty.send("  1.250kg\r\n");
    waitForInput(port, 11);
    EXPECT_EQ(port.readAvailable(), "  1.250kg\r\n");
}

TEST(SerialPortTest, AnOpenPortIsBusyForOthersAndFreeAgainOnceClosed) {
    PseudoTerminal pty;
    SerialPort first;
    first.open(pty.slaveName(), LineSettings{});

    std::string message;
    EXPECT_EQ(openFailure(pty.slaveName(), &message), ErrorKind::Busy);
    EXPECT_EQ(message, "Serial port " + pty.slaveName() + " is in use by another program");

    first.close();
    EXPECT_FALSE(first.isOpen());
    SerialPort second;
    second.open(pty.slaveName(), LineSettings{});
    second.write("A");
    EXPECT_EQ(pty.received(1), "A");
}

TEST(SerialPortTest, MovingAPortHandsOverTheLine) {
    PseudoTerminal pty;
    SerialPort original;
    original.open(pty.slaveName(), LineSettings{});
    SerialPort moved = std::move(original);
    EXPECT_FALSE(original.isOpen());
    ASSERT_TRUE(moved.isOpen());
    moved.write("B");
    EXPECT_EQ(pty.received(1), "B");
}

TEST(SerialPortTest, DevicesThatCannotServeAsAPortGiveClearErrors) {
    testing::TempDir dir;
    const auto plainFile = dir.path() / "not-a-port";
    std::ofstream(plainFile) << "x";

    std::string message;
    EXPECT_EQ(openFailure(dir.path() / "ttyMissing", &message), ErrorKind::Missing);
    EXPECT_EQ(message, "Serial port " + (dir.path() / "ttyMissing").string() + " does not exist");
    EXPECT_EQ(openFailure(plainFile, &message), ErrorKind::NotSerial);
    EXPECT_EQ(message, plainFile.string() + " is not a serial port");

    SerialPort port;
    EXPECT_THROW(port.open(0, LineSettings{}), SerialError);
    EXPECT_FALSE(port.isOpen());
}

// Runs `check` as an ordinary user: root opens any file, so a test of a
// refused opening drops to "nobody" in a child process first.
void runAsOrdinaryUser(const std::function<bool()>& check) {
    if (::geteuid() != 0) {
        EXPECT_TRUE(check());
        return;
    }
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const bool passed = ::setgid(65534) == 0 && ::setuid(65534) == 0 && check();
        ::_exit(passed ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(SerialPortTest, ADeviceTheUserMayNotOpenIsReportedAsPermissionDenied) {
    PseudoTerminal pty;
    ASSERT_EQ(::chmod(pty.slaveName().c_str(), 0600), 0);
    const std::string device = pty.slaveName();
    runAsOrdinaryUser([device] {
        SerialPort port;
        try {
            port.open(device, LineSettings{});
        } catch (const SerialError& e) {
            return e.kind() == ErrorKind::PermissionDenied &&
                   std::string(e.what()).starts_with("Permission denied for serial port " + device);
        }
        return false;
    });
}

TEST(SerialPortTest, UsingAClosedPortIsAnError) {
    SerialPort port;
    const std::vector<std::function<void()>> uses = {
        [&] { port.readAvailable(); },
        [&] { port.write("x"); },
        [&] { port.discardBuffers(); },
        [&] { port.bytesWaiting(); },
    };
    for (const auto& use : uses) {
        try {
            use();
            ADD_FAILURE() << "worked on a closed port";
        } catch (const SerialError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::NotOpen);
        }
    }
}

TEST(SerialPortTest, ADeviceThatWentAwayGivesAnErrorOnRead) {
    PseudoTerminal pty;
    SerialPort port;
    port.open(pty.slaveName(), LineSettings{});
    pty.closeMaster();
    try {
        port.readAvailable();
        ADD_FAILURE() << "read from a vanished device";
    } catch (const SerialError& e) {
        EXPECT_EQ(e.kind(), ErrorKind::Io);
        EXPECT_NE(std::string(e.what()).find(pty.slaveName()), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace despatchly::serial
