#pragma once

#include "platform/db/connection.h"

#include <stdexcept>
#include <string>

namespace despatchly::invoices {

// The refusal when no financial year of TBL_RO_INVOICE_MASTER covers the
// From date; nothing was registered.
class NoFinancialYear : public std::runtime_error {
public:
    NoFinancialYear();
};

struct StatementReferenceRequest {
    std::string code;          // the statement's station code
    db::DateTime fromDate;     // the calling screen's From date
    std::string stationCode;   // this station, the references' prefix
    std::string userName;
};

// The reference of a code and the From date's month: the one registered
// already, else the next running number of the financial year, registered
// for the code and month. The look-up, the raise of the year's counter and
// the registration are one transaction on the administration database with
// the year's rows locked, so no number is drawn twice and no code and month
// gets two references. Throws NoFinancialYear, or db::DbError.
std::string NextStatementReference(db::Connection& connection, const StatementReferenceRequest& request);

// NextStatementReference on gMainConnection for gStationCode and gUserName.
std::string GetInvoiceNo(const std::string& code, const db::DateTime& fromDate);

} // namespace despatchly::invoices
