#pragma once

// The documents the main office received back from a branch with reason
// "RR" and status "To Branch" (the RR documents), and their local manifest
// lines for that branch made in one step.

#include "platform/db/connection.h"
#include "platform/db/recordset.h"

#include <string>

namespace despatchly::local {

// The RR documents received on the date, of `branch` or of every branch
// when it is empty, by branch, origin and number: SlNo (a running number),
// Origin, Con_No, Doc_Status, ReasonCode.
db::Recordset RrDocuments(db::Connection& month, const db::DateTime& receivedDate, const std::string& branch);

// Writes each RR document of the branch and date that no branch's local
// manifest of `manifestDate` holds as the branch's next line of that date:
// remark "Automation", status "Normal", the weight of its first run sheet
// line of the received date (0.25 without one). One line a document,
// all in one transaction under the manifest date's lock, so a failure
// writes nothing. The number of lines written.
int GenerateRrLocalManifest(db::Connection& month, const db::DateTime& receivedDate,
                            const db::DateTime& manifestDate, const std::string& branch,
                            const std::string& machineId, const std::string& user, const db::DateTime& now);

} // namespace despatchly::local
