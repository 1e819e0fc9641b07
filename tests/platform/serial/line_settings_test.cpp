#include "platform/serial/line_settings.h"
#include "platform/serial/serial_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace despatchly::serial {
namespace {

TEST(LineSettingsTest, ReadsTheConfiguredTexts) {
    struct Case {
        std::string text;
        LineSettings expected;
    };
    const std::vector<Case> cases = {
        {"9600,n,8,1", {9600, Parity::None, 8, StopBits::One}},
        {" 19200 , E , 7 , 2 ", {19200, Parity::Even, 7, StopBits::Two}},
        {"1200,o,7,1.5", {1200, Parity::Odd, 7, StopBits::OneAndHalf}},
        {"4800,M,8,1", {4800, Parity::Mark, 8, StopBits::One}},
        {"115200,s,5,1", {115200, Parity::Space, 5, StopBits::One}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LineSettings::parse(c.text), c.expected);
    }
    EXPECT_EQ(LineSettings::parse(" 19200 , E , 7 , 2 ").text(), "19200,e,7,2");
}

TEST(LineSettingsTest, RefusesMalformedTextsNamingTheWrongField) {
    struct Case {
        std::string text;
        std::string because;
    };
    const std::vector<Case> cases = {
        {"", "separated by commas"},
        {"9600,n,8", "separated by commas"},
        {"9600,n,8,1,1", "separated by commas"},
        {"fast,n,8,1", "speed must be a whole number"},
        {"-9600,n,8,1", "speed must be a whole number"},
        {"14400,n,8,1", "speed 14400 is not supported"},
        {"9600,x,8,1", "parity must be n, e, o, m or s"},
        {"9600,,8,1", "parity must be n, e, o, m or s"},
        {"9600,none,8,1", "parity must be n, e, o, m or s"},
        {"9600,n,9,1", "data bits must be 5, 6, 7 or 8"},
        {"9600,n,8x,1", "data bits must be 5, 6, 7 or 8"},
        {"9600,n,8,3", "stop bits must be 1, 1.5 or 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            LineSettings::parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const SerialError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::InvalidSettings);
            EXPECT_NE(std::string(e.what()).find(c.because), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find("\"" + c.text + "\""), std::string::npos) << e.what();
        }
    }
}

TEST(LineSettingsTest, BuildsARawLineWithoutHandshaking) {
    struct Case {
        std::string text;
        tcflag_t size;
        tcflag_t parity;  // of PARENB | PARODD | CMSPAR
        bool twoStopBits;
        speed_t speed;
    };
    const std::vector<Case> cases = {
        {"9600,n,8,1", CS8, 0, false, B9600},
        {"19200,e,7,1", CS7, PARENB, false, B19200},
        {"2400,o,7,2", CS7, PARENB | PARODD, true, B2400},
        {"9600,m,8,1", CS8, PARENB | PARODD | CMSPAR, false, B9600},
        {"9600,s,6,1", CS6, PARENB | CMSPAR, false, B9600},
        {"300,n,5,1.5", CS5, 0, true, B300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Start from a line with everything switched on that must go.
        termios t{};
        t.c_iflag = IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP | INPCK;
        t.c_oflag = OPOST | ONLCR;
        t.c_lflag = ICANON | ECHO | ECHOE | ISIG | IEXTEN;
        t.c_cflag = CRTSCTS | CSTOPB | PARENB | PARODD | CMSPAR | CS8;
        t.c_cc[VMIN] = 1;
        t.c_cc[VTIME] = 5;

        applyLineSettings(t, LineSettings::parse(c.text));

        EXPECT_EQ(t.c_cflag & CSIZE, c.size);
        EXPECT_EQ(t.c_cflag & (PARENB | PARODD | CMSPAR), c.parity);
        EXPECT_EQ((t.c_cflag & CSTOPB) != 0, c.twoStopBits);
        EXPECT_EQ(t.c_cflag & CRTSCTS, 0u);
        EXPECT_EQ(t.c_cflag & (CREAD | CLOCAL), tcflag_t(CREAD | CLOCAL));
        EXPECT_EQ(t.c_iflag & (IXON | IXOFF | IXANY | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
        EXPECT_EQ(t.c_oflag & OPOST, 0u);
        EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG | IEXTEN), 0u);
        EXPECT_EQ(t.c_cc[VMIN], 0);
        EXPECT_EQ(t.c_cc[VTIME], 0);
        EXPECT_EQ(::cfgetispeed(&t), c.speed);
        EXPECT_EQ(::cfgetospeed(&t), c.speed);
    }
}

} // namespace
} // namespace despatchly::serial
