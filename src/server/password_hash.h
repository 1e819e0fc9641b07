#pragma once

#include <string>
#include <string_view>

namespace despatchly::server {

// Users' passwords are kept as salted one-way hashes (yescrypt through
// libxcrypt's crypt), never in the clear.
std::string hashPassword(std::string_view password);
// Whether the password matches a stored hash; a stored value that is not a
// hash never matches.
bool verifyPassword(std::string_view password, std::string_view storedHash);

} // namespace despatchly::server
