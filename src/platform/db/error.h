#pragma once

#include <stdexcept>
#include <string>

namespace despatchly::db {

// Every failure of the database layer. The message is fit to show a user and
// never carries a password.
class DbError : public std::runtime_error {
public:
    enum class Code {
        General,
        Connect,          // the server could not be reached or refused the login
        ConnectionLost,   // the server's connection ended; the next statement connects again
        Refused,          // the server refused the statement: the user lacks the rights for it
        MissingDatabase,  // the named database does not exist
        UniqueViolation,  // a unique or primary key refused the row
        NullValue,        // a Null was read as a number, a date or a truth value
        Conversion,       // a value does not convert to the kind asked for
        NoCurrentRecord,  // a field was read at BOF or EOF
        Usage,            // the program used the layer the wrong way
    };

    DbError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}
    Code code() const { return code_; }

private:
    Code code_;
};

} // namespace despatchly::db
