#pragma once

// The generic record access class: whether rows with given values exist, the
// rows of a table that meet up to two conditions, their deletion, and text
// literals for the callers' own statements. It knows no table: every call
// names the table and the columns, and every value is bound as text for the
// database to compare with the column's own kind.

#include "nondelivery/record_access.h"

#include <optional>
#include <string>

namespace despatchly::nondelivery {

class clsMaster {
public:
    clsMaster() = default;

    // True when a row meets the conditions up to the last named column; with
    // no column, when the table has any row. Errors reach the caller.
    bool IsDataExists(const std::string& tableName, const std::string& FieldName1 = "",
                      const std::string& Data1 = "", const std::string& FieldName2 = "",
                      const std::string& Data2 = "", const std::string& FieldName3 = "",
                      const std::string& Data3 = "", const std::string& FieldName4 = "",
                      const std::string& Data4 = "");
    // 'O''Neil', (the comma left out with lastParam).
    std::string DataStr(const std::string& sData, bool lastParam = false) const;
    // ReasonCode='DE', (the comma left out with lastParam).
    std::string DataFieldStr(const std::string& sField, const std::string& sData, bool lastParam = false) const;
    // Every column of the rows that meet the conditions, ordered by OBField
    // when given; nothing on any error.
    std::optional<db::Recordset> GetRecordInfo(const std::string& tableName, const std::string& OBField = "",
                                               const std::string& CFieldName1 = "", const std::string& CData1 = "",
                                               const std::string& CFieldName2 = "", const std::string& CData2 = "");
    // 1 when the rows meeting the conditions were deleted, 0 on any error.
    // Without a condition nothing is deleted and the answer is 0.
    int DeleteRecord(const std::string& tableName, const std::string& CFieldName1 = "",
                     const std::string& CData1 = "", const std::string& CFieldName2 = "",
                     const std::string& CData2 = "");

    // The text of the last statement a member built.
    const std::string& statementText() const { return statement_; }

private:
    RecordAccessConnection connection_;
    std::string statement_;
};

// The one shared instance, created on first use with its own connection; a
// failed open leaves none and the error reaches the caller.
clsMaster& gMaster();

} // namespace despatchly::nondelivery
