/*
 * Checks that hashPassword and verifyPassword work as a pair: hashes of one password differ, yet
 * each of them verifies it.
 */
#include "server/password_hash.h"

#include <gtest/gtest.h>

namespace despatchly::server {
namespace {

TEST(PasswordHash, IsSaltedOneWayAndVerifiesOnlyTheRightPassword) {
    std::string a = hashPassword("DEMO123");
    std::string b = hashPassword("DEMO123");
    EXPECT_EQ(a.find("DEMO123"), std::string::npos);
    // Searching backwards from position 0 can match only there, so this tests the prefix.
    EXPECT_EQ(a.rfind("$y$", 0), 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(verifyPassword("DEMO123", a));
    EXPECT_TRUE(verifyPassword("DEMO123", b));
    for (const char* wrong : {"demo123", "DEMO12", "DEMO1234", ""})
        EXPECT_FALSE(verifyPassword(wrong, a)) << wrong;
    // A password kept in the clear is never accepted.
    EXPECT_FALSE(verifyPassword("DEMO123", "DEMO123"));
    EXPECT_FALSE(verifyPassword("", ""));
}

} // namespace
} // namespace despatchly::server
