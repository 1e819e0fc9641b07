#include "nondelivery/cls_master.h"

namespace despatchly::nondelivery {

namespace {

Condition textCondition(const std::string& column, const std::string& value) { return {column, db::Value(value)}; }

std::string quoted(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out.push_back(c);
        if (c == '\'') out.push_back('\'');
    }
    out.push_back('\'');
    return out;
}

// No condition when neither column is named; both when the second is named,
// whatever the first holds; else the first alone.
std::vector<Condition> twoConditions(const std::string& column1, const std::string& value1,
                                     const std::string& column2, const std::string& value2) {
    if (!column2.empty()) return {textCondition(column1, value1), textCondition(column2, value2)};
    if (!column1.empty()) return {textCondition(column1, value1)};
    return {};
}

} // namespace

bool clsMaster::IsDataExists(const std::string& tableName, const std::string& FieldName1, const std::string& Data1,
                             const std::string& FieldName2, const std::string& Data2, const std::string& FieldName3,
                             const std::string& Data3, const std::string& FieldName4, const std::string& Data4) {
    const BuiltStatement statement =
        BuildExists(tableName, UpToLastNamed({textCondition(FieldName1, Data1), textCondition(FieldName2, Data2),
                                              textCondition(FieldName3, Data3), textCondition(FieldName4, Data4)}));
    statement_ = statement.sql;
    return !RunQuery(connection_.current(), statement).eof();
}

std::string clsMaster::DataStr(const std::string& sData, bool lastParam) const {
    return quoted(sData) + (lastParam ? "" : ",");
}

std::string clsMaster::DataFieldStr(const std::string& sField, const std::string& sData, bool lastParam) const {
    return sField + "=" + DataStr(sData, lastParam);
}

std::optional<db::Recordset> clsMaster::GetRecordInfo(const std::string& tableName, const std::string& OBField,
                                                      const std::string& CFieldName1, const std::string& CData1,
                                                      const std::string& CFieldName2, const std::string& CData2) {
    Selection selection{tableName, "", twoConditions(CFieldName1, CData1, CFieldName2, CData2), "", OBField};
    const BuiltStatement statement = BuildSelect(selection);
    statement_ = statement.sql;
    try {
        return RunQuery(connection_.current(), statement);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

int clsMaster::DeleteRecord(const std::string& tableName, const std::string& CFieldName1, const std::string& CData1,
                            const std::string& CFieldName2, const std::string& CData2) {
    const std::vector<Condition> conditions = twoConditions(CFieldName1, CData1, CFieldName2, CData2);
    statement_.clear();
    if (conditions.empty()) return 0;  // never a whole table at once
    const BuiltStatement statement = BuildDelete(tableName, conditions);
    statement_ = statement.sql;
    try {
        RunExecute(connection_.current(), statement);
        return 1;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace despatchly::nondelivery
