#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace despatchly::db {

// Every failure of the database layer. The message is fit to show a user and
// never carries a password.
class DbError : public std::runtime_error {
public:
    enum class Code {
        General,
        Connect,          // the server could not be reached or refused the login
        ConnectionLost,   // the server's connection ended; the next statement connects again
        OutcomeUnknown,   // it ended while a commit was under way, and whether it was made cannot be told
        Refused,          // the server refused the statement: the user lacks the rights for it
        MissingDatabase,  // the named database does not exist
        UniqueViolation,  // a unique or primary key refused the row
        NullValue,        // a Null was read as a number, a date or a truth value
        Conversion,       // a value does not convert to the kind asked for
        TooLarge,         // a number has more digits than its column keeps; the statement wrote nothing
        TooLong,          // a text has more characters than its column keeps; the statement wrote nothing
        LockTimeout,      // another session held what the statement needed past the wait allowed; its
                          // transaction is undone
        NoCurrentRecord,  // a field was read at BOF or EOF
        Usage,            // the program used the layer the wrong way
    };

    DbError(Code code, const std::string& message) : std::runtime_error(message), code_(code) {}
    Code code() const { return code_; }

private:
    Code code_;
};

// What the user is told when the server's connection ended: during a read,
// which changed nothing; before the work was finished, so nothing of it was
// saved; or during its commit, whether it was saved not being known.
inline constexpr const char* kLostNothingChanged =
    "The connection to the database server was lost before this was finished; nothing was changed. Please "
    "try again: the program connects to the server again by itself. If this message comes back, ask your "
    "administrator to check the database server and the network.";
inline constexpr const char* kLostNothingSaved =
    "The connection to the database server was lost before this was finished, and nothing of it was saved. "
    "Please try again: the program connects to the server again by itself. If this message comes back, ask "
    "your administrator to check the database server and the network.";
inline constexpr const char* kLostOutcomeUnknown =
    "The connection to the database server was lost while this was being saved, and whether it was saved "
    "cannot be told. Please look whether it is there before saving it again: the program connects to the "
    "server again by itself.";

// What the user is told when another session held what the work needed
// longer than a statement waits (another PC in the middle of its own save,
// or one gone away inside it, whose session the server ends soon).
inline constexpr const char* kLockWaitTooLong =
    "Another PC is working on the same records and did not let go of them within a few seconds, so nothing of "
    "this was saved. Please try again in a minute; if this message comes back, ask your administrator to check "
    "the other PCs and the database server.";

// What the user is told of a number too large for its column, which keeps
// `wholeDigits` digits before the point (0: not known).
inline std::string TooLargeMessage(int wholeDigits) {
    std::string message = "A number is too large for the database";
    if (wholeDigits > 0)
        message += ", which keeps at most " + std::to_string(wholeDigits) + " digits before the decimal point there";
    return message + ". Nothing of this was saved; please check the numbers typed.";
}

// What the user is told of a whole number beyond its column, which keeps
// numbers of `bits` bits (0: not known).
inline std::string WholeNumberTooLargeMessage(int bits) {
    std::string message = "A number is too large for the database";
    if (bits == 16)
        message += ", which keeps whole numbers from -32768 to 32767 there";
    else if (bits == 32)
        message += ", which keeps whole numbers from -2147483648 to 2147483647 there";
    else if (bits == 64)
        message += ", which keeps whole numbers from -9223372036854775808 to 9223372036854775807 there";
    return message + ". Nothing of this was saved; please check the numbers typed.";
}

// What the user is told of a text longer than its column `column` keeps
// (`length` characters; empty and 0: not known).
inline std::string TooLongMessage(const std::string& column, int length) {
    std::string message = "A text is too long for the database";
    if (!column.empty() && length > 0)
        message += ", which keeps at most " + std::to_string(length) + " characters in " + column;
    return message + ". Nothing of this was saved; please check the texts typed.";
}

// The refusal a check of a column's limit made, by the check's name
// (kDecimalLimitName, kWholeNumberLimitName or kTextLimitName and what
// follows them); nullopt for any other check.
std::optional<DbError> LimitRefusal(std::string_view checkName);

// Whether the way to the server failed (lost, or never made), rather than
// the server refusing a statement.
inline bool ConnectionFailed(const DbError& error) {
    return error.code() == DbError::Code::ConnectionLost || error.code() == DbError::Code::OutcomeUnknown ||
           error.code() == DbError::Code::Connect;
}

// Whether the failure is of the moment rather than of the work: the way to
// the server failed, or another PC held what the work needed too long. The
// error's own text tells the user so and that trying again may do.
inline bool FailedForNow(const DbError& error) {
    return ConnectionFailed(error) || error.code() == DbError::Code::LockTimeout;
}

} // namespace despatchly::db
