#include "platform/serial/port_map.h"
#include "platform/serial/serial_error.h"

#include "support/scratch_folders.h"

#include <gtest/gtest.h>

namespace despatchly::serial {
namespace {

TEST(PortMapTest, NumbersTheStandardPortsFromOne) {
    testing::ScratchFolders folders;
    const PortMap ports;
    EXPECT_EQ(ports.devicePath(1), "/dev/ttyS0");
    EXPECT_EQ(ports.devicePath(4), "/dev/ttyS3");
}

TEST(PortMapTest, AGivenDeviceWinsOverTheEnvironmentWhichWinsOverTheDefault) {
    testing::ScratchFolders folders;
    testing::ScopedEnv env;
    env.set("DESPATCHLY_COM1", "/dev/ttyUSB0");
    env.set("DESPATCHLY_COM2", "/dev/ttyUSB1");
    env.set("DESPATCHLY_COM3", "");

    const PortMap ports({{2, "/dev/pts/7"}});
    EXPECT_EQ(ports.devicePath(1), "/dev/ttyUSB0");
    EXPECT_EQ(ports.devicePath(2), "/dev/pts/7");
    EXPECT_EQ(ports.devicePath(3), "/dev/ttyS2");
}

TEST(PortMapTest, PortNumbersBelowOneNameNoPort) {
    const PortMap ports({{0, "/dev/ttyUSB0"}});
    for (int number : {0, -1}) {
        SCOPED_TRACE(number);
        try {
            ports.devicePath(number);
            ADD_FAILURE() << "mapped";
        } catch (const SerialError& e) {
            EXPECT_EQ(e.kind(), ErrorKind::NoSuchPort);
            EXPECT_STREQ(e.what(), ("Serial port " + std::to_string(number) +
                                    " does not exist: ports are numbered from 1").c_str());
        }
    }
}

} // namespace
} // namespace despatchly::serial
