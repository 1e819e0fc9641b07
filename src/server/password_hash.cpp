/*
 * Hashes and checks passwords through one crypt_r wrapper, which takes a fresh salt setting when
 * hashing and the stored hash itself when verifying.
 */
#include "server/password_hash.h"

#include <crypt.h>

#include <memory>
#include <stdexcept>

namespace despatchly::server {

namespace {

// crypt_data is large; keep it off the stack.
std::string cryptWith(std::string_view password, const char* setting) {
    // make_unique zeroes the structure, which crypt_r needs before its first use.
    auto data = std::make_unique<crypt_data>();
    std::string phrase(password);
    const char* out = crypt_r(phrase.c_str(), setting, data.get());
    // crypt reports failure as null or as a string starting with an asterisk; both become an empty
    // result.
    if (!out || out[0] == '*')
        return {};
    return out;
}

bool equalInConstantTime(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    unsigned char diff = 0;
    // Differences are gathered over the full length, with no early exit that would show where the
    // first mismatch lies.
    for (std::size_t i = 0; i < a.size(); ++i)
        diff |= static_cast<unsigned char>(a[i] ^ b[i]);
    return diff == 0;
}

} // namespace

std::string hashPassword(std::string_view password) {
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!crypt_gensalt_rn("$y$", 0, nullptr, 0, setting, sizeof setting))
        throw std::runtime_error("cannot make a password salt");
    std::string hash = cryptWith(password, setting);
    if (hash.empty())
        throw std::runtime_error("cannot hash the password");
    return hash;
}

bool verifyPassword(std::string_view password, std::string_view storedHash) {
    if (storedHash.empty() || storedHash[0] != '$')
        return false;
    // The stored hash begins with its own method, cost and salt, so crypt repeats the same
    // computation from it.
    std::string hash = cryptWith(password, std::string(storedHash).c_str());
    return !hash.empty() && equalInConstantTime(hash, storedHash);
}

} // namespace despatchly::server
