#pragma once

// The access class of the non-delivery register: one action row written
// (InsertNonDeliveryInfo), and existence tests, a count and selections with
// the condition forms the non-delivery screens, letters and reports use.
// Conditions take their values in one of two forms, fixed by the member and
// the condition's place: as the value itself (a text, a number or a date), or
// as a ready literal (a number as digits, or a text quoted as gMaster's
// DataStr quotes it). Either way the value is bound, never pasted.

#include "nondelivery/record_access.h"

#include <cstdint>
#include <optional>
#include <string>

namespace despatchly::ui {
class TextBox;
}

namespace despatchly::nondelivery {

class clsNonDelivery {
public:
    clsNonDelivery() = default;

    // Data1, Data3 to Data5 as values, Data2 as a literal. Errors reach the
    // caller.
    bool IsDataExists(const std::string& tableName, const std::string& FieldName1 = "", const db::Value& Data1 = "",
                      const std::string& FieldName2 = "", const std::string& Data2 = "",
                      const std::string& FieldName3 = "", const std::string& Data3 = "",
                      const std::string& FieldName4 = "", const std::string& Data4 = "",
                      const std::string& FieldName5 = "", const std::string& Data5 = "");
    // Day, month and year read at fixed places of the box's text (dd?mm?yyyy).
    bool DateCheck(const ui::TextBox& Ctl) const;
    // Stores one action row with the logged-in user and the server's time,
    // and with it, in the same transaction, the run sheet line's mark when
    // one is given; 1 when stored, 0 on any failure (nothing is stored).
    int InsertNonDeliveryInfo(const std::string& ReferenceNo, const db::DateTime& NDDate,
                              const std::string& ConsignNo, const std::string& Destination,
                              const std::string& BranchCode, const std::string& BookingDate,
                              const std::string& FromAddr1, const std::string& FromAddr2,
                              const std::string& FromAddr3, const std::string& FromAddr4,
                              const std::string& ToAddr1, const std::string& ToAddr2, const std::string& ToAddr3,
                              const std::string& ToAddr4, const std::string& ReasonCode,
                              const std::string& Remarks1, const std::string& Remarks2, const std::string& Status,
                              std::int16_t RNO, const std::string& FDestination,
                              const std::optional<db::Connection::Statement>& LineMark = std::nullopt);

    // The selections give nothing on any error. DField: the distinct values
    // of these columns (empty: every column); OField: the order.
    std::optional<db::Recordset> GetDestination(const std::string& tableName, const std::string& CFieldName1,
                                                const db::Value& CData1, const std::string& DField = "",
                                                const std::string& OField = "");
    std::optional<db::Recordset> GetNonDeliveryType(const std::string& tableName, const std::string& CFieldName1,
                                                    const db::Value& CData1, const std::string& CFieldName2,
                                                    const db::Value& CData2, const std::string& DField = "",
                                                    const std::string& OField = "");
    // CData2 as a literal.
    std::optional<db::Recordset> GetActionRecords(const std::string& tableName, const std::string& CFieldName1,
                                                  const db::Value& CData1, const std::string& CFieldName2,
                                                  const std::string& CData2, const std::string& DField = "",
                                                  const std::string& OField = "", const std::string& CFieldName3 = "",
                                                  const std::string& CData3 = "", const std::string& CFieldName4 = "",
                                                  const std::string& CData4 = "", const std::string& CFieldName5 = "",
                                                  const std::string& CData5 = "");
    // CData2 to CData5 as literals; the fifth column must differ from CData5.
    // Ordered by SlNo when every column is taken.
    std::optional<db::Recordset> GetManifestDetails(const std::string& tableName, const std::string& CFieldName1,
                                                    const db::Value& CData1, const std::string& CFieldName2 = "",
                                                    const std::string& CData2 = "", const std::string& DField = "",
                                                    const std::string& CFieldName3 = "", const std::string& CData3 = "",
                                                    const std::string& CFieldName4 = "", const std::string& CData4 = "",
                                                    const std::string& CFieldName5 = "",
                                                    const std::string& CData5 = "");
    // Data2 to Data4 as literals. Errors reach the caller.
    bool IsManifestDataExists(const std::string& tableName, const std::string& FieldName1 = "",
                              const db::Value& Data1 = "", const std::string& FieldName2 = "",
                              const std::string& Data2 = "", const std::string& FieldName3 = "",
                              const std::string& Data3 = "", const std::string& FieldName4 = "",
                              const std::string& Data4 = "");
    // The number of rows meeting the conditions of IsManifestDataExists; 0 on
    // any error.
    long long GetRecordCount(const std::string& tableName, const std::string& FieldName1 = "",
                             const db::Value& Data1 = "", const std::string& FieldName2 = "",
                             const std::string& Data2 = "", const std::string& FieldName3 = "",
                             const std::string& Data3 = "", const std::string& FieldName4 = "",
                             const std::string& Data4 = "");
    // As GetRecordCount; errors reach the caller.
    long long CountRecords(const std::string& tableName, const std::string& FieldName1 = "",
                           const db::Value& Data1 = "", const std::string& FieldName2 = "",
                           const std::string& Data2 = "", const std::string& FieldName3 = "",
                           const std::string& Data3 = "", const std::string& FieldName4 = "",
                           const std::string& Data4 = "");
    // Each distinct value of DField on DateVal with the number of its rows
    // (column RecordCount), ordered by DField; CData as a literal.
    std::optional<db::Recordset> GetPCRecordCount(const std::string& tableName, const std::string& DateField,
                                                  const db::Value& DateVal, const std::string& DField,
                                                  const std::string& CField = "", const std::string& CData = "");
    // CFieldName1 at least CData1 and CFieldName2 at most CData2 (a range of
    // days); CData3 and CData4 as literals.
    std::optional<db::Recordset> GetQueryInfo(const std::string& tableName, const std::string& CFieldName1,
                                              const db::Value& CData1, const std::string& CFieldName2,
                                              const db::Value& CData2, const std::string& DField = "",
                                              const std::string& OField = "", const std::string& CFieldName3 = "",
                                              const std::string& CData3 = "", const std::string& CFieldName4 = "",
                                              const std::string& CData4 = "");

    // The rows of `selection` handed to `reader` as they are read, so no
    // record set holds them; how many, or none on a database error, as the
    // selections give it. An error of the reader reaches the caller.
    std::optional<long long> read(const Selection& selection, const db::Connection::RowReader& reader);

    // The text of the last statement a member built.
    const std::string& statementText() const { return statement_; }
    // The database's message of the last selection that gave nothing.
    const std::string& lastError() const { return lastError_; }

private:
    std::optional<db::Recordset> select(const Selection& selection);
    bool exists(const std::string& table, const std::vector<Condition>& conditions);

    RecordAccessConnection connection_;
    std::string statement_;
    std::string lastError_;
};

// The one shared instance, created on first use with its own connection; a
// failed open leaves none and the error reaches the caller.
clsNonDelivery& gNonDelivery();

} // namespace despatchly::nondelivery
