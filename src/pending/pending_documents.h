#pragma once

// The pending and miscellaneous documents of a date and branch: one
// consignment a row, numbered 1 to n without gaps per date and branch, and
// at most once per date in its table whatever the branch.

#include "platform/db/connection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace despatchly::pending {

// Which table a statement works on: "PendingDoc" or "Misscellaneous".
struct DocumentTable {
    std::string name;
};

struct PendingDocument {
    int serialNo = 0;
    std::string origin;
    std::int64_t consignmentNo = 0;
    std::string branch;
    std::string remarks;
};

// The highest serial of the date and branch (0: none).
int HighestSerialNo(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                    const std::string& branch);

// Whether the consignment stands on the date in any branch.
bool DocumentEntered(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                     const std::string& origin, std::int64_t consignmentNo);

// The documents of the date and branch by serial.
std::vector<PendingDocument> DocumentsOf(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                                         const std::string& branch);

// Stores the document as the next serial of its date and branch; the
// duplicate test, the serial and the insert run in one transaction under the
// date's lock. 0, storing nothing, when the consignment stands on the date.
int AddDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                const PendingDocument& document, const std::string& machineId, const std::string& user);

// Rewrites the `picked` document (its serial, branch, origin and number as
// the list showed them) of the date with the scanned code, branch and
// remark, stamped ModiUser/ModiDate. With `codeChanged` a code already on
// the date changes nothing and answers false; so does a document no longer
// at its serial (another PC deleted it).
bool EditDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                  const PendingDocument& picked, const PendingDocument& values, bool codeChanged,
                  const std::string& user);

// Deletes the document, logs the deletion (`entryType`) and moves the later
// serials of its date and branch down, in one transaction under the date's
// lock; a failure leaves neither the log row nor the change. A document no
// longer at its serial (another PC deleted it) is left as it is.
void DeleteDocument(const DocumentTable& table, db::Connection& month, const db::DateTime& date,
                    const PendingDocument& document, const std::string& entryType);

} // namespace despatchly::pending
