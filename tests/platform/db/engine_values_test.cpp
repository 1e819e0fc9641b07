// Decimals and text keys as either engine stores, reads and compares them:
// the same value and the same answer on both.

#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "server/schema/ddl.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace despatchly::db {
namespace {

using Texts = std::vector<std::string>;

class EngineValues : public ::testing::Test {
protected:
    void SetUp() override {
        using namespace server;
        month = station.openMonth();
        month->execute(createTableSql(Table{"Figures",
                                            DatabaseKind::Monthly,
                                            {integerColumn("Id").required(), decimalColumn("Amount", 12, 2),
                                             decimalColumn("Weight", 10, 3), decimalColumn("Heavy", 18, 3),
                                             integerColumn("Pieces"), bigintColumn("Serial")},
                                            {"Id"},
                                            {}},
                                      month->dialect()));
        month->execute(createTableSql(
            Table{"Codes", DatabaseKind::Monthly, {textColumn("Code", 10).required()}, {"Code"}, {}},
            month->dialect()));
    }

    // The column's value of row `id`, as the program reads it.
    std::string read(const std::string& column, int id) {
        return month->query("SELECT " + column + " FROM Figures WHERE Id = ?", {id}).field(0).asText();
    }
    Texts codes(const std::string& where, const Params& params) {
        Texts found;
        for (Recordset r = month->query("SELECT Code FROM Codes WHERE " + where + " ORDER BY Code", params);
             !r.eof(); r.moveNext())
            found.push_back(r.field(0).asText());
        return found;
    }

    testing::TestStation station;
    std::unique_ptr<Connection> month;
};

// A number of more decimals than its column, written in a statement's text
// (as a load or another tool writes it), bound as a decimal or bound as a
// binary number: read at the column's scale, a half away from zero, as the
// server's numeric column stores it.
TEST_F(EngineValues, DecimalsOfMoreDecimalsThanTheirColumnReadAsTheServerStoresThem) {
    const struct {
        const char* column;
        const char* written;
        const char* read;
    } cases[] = {
        {"Amount", "1.005", "1.01"},   {"Amount", "1.0049", "1.00"},  {"Amount", "-1.005", "-1.01"},
        {"Amount", "2.675", "2.68"},   {"Amount", "0.125", "0.13"},   {"Amount", "0.115", "0.12"},
        {"Weight", "-1.2345", "-1.235"}, {"Weight", "-1.2344", "-1.234"}, {"Weight", "0.0005", "0.001"},
        {"Weight", "7.12351", "7.124"},
    };
    int id = 0;
    for (const auto& c : cases) {
        const std::string label = std::string(c.column) + " " + c.written;
        const std::string insert = std::string("INSERT INTO Figures (Id, ") + c.column + ") VALUES (?, ";
        month->execute(insert + c.written + ")", {++id});
        EXPECT_EQ(read(c.column, id), c.read) << label << " in the statement";
        month->execute(insert + "?)", {++id, Decimal::parse(c.written)});
        EXPECT_EQ(read(c.column, id), c.read) << label << " as a decimal";
        month->execute(insert + "?)", {++id, std::stod(c.written)});
        EXPECT_EQ(read(c.column, id), c.read) << label << " as a binary number";
    }
}

// The largest and smallest values of each column, and numbers of up to 15
// significant digits, read back as written.
TEST_F(EngineValues, DecimalsAtTheirColumnsLimitsReadBackExactly) {
    const struct {
        const char* column;
        const char* value;
    } cases[] = {
        {"Amount", "9999999999.99"}, {"Amount", "-9999999999.99"}, {"Amount", "0.01"},
        {"Amount", "1234567890.12"}, {"Weight", "9999999.999"},    {"Weight", "-9999999.999"},
        {"Weight", "0.001"},         {"Heavy", "999999999999.999"}, {"Heavy", "-123456789012.345"},
        {"Heavy", "0.001"},
    };
    int id = 0;
    for (const auto& c : cases) {
        const std::string insert = std::string("INSERT INTO Figures (Id, ") + c.column + ") VALUES (?, ";
        month->execute(insert + c.value + ")", {++id});
        EXPECT_EQ(read(c.column, id), c.value) << c.column << " in the statement";
        month->execute(insert + "?)", {++id, Decimal::parse(c.value)});
        EXPECT_EQ(read(c.column, id), c.value) << c.column << " as a decimal";
        EXPECT_EQ(month->query(std::string("SELECT COUNT(*) FROM Figures WHERE ") + c.column + " = ?",
                               {Decimal::parse(c.value)})
                      .field(0)
                      .asInteger(),
                  2)
            << c.column << " " << c.value;
    }
}

// A number that rounds, at its column's scale, to more digits before the
// point than the column keeps is refused alike on both engines, and the
// row is not written; the largest one is kept.
TEST_F(EngineValues, ANumberBeyondItsColumnsDigitsIsRefusedOnBothEngines) {
    const struct {
        const char* column;
        const char* value;
        int wholeDigits;  // 0: kept
    } cases[] = {
        {"Amount", "9999999999.99", 0},    {"Amount", "-9999999999.994", 0}, {"Amount", "9999999999.995", 10},
        {"Amount", "-9999999999.995", 10}, {"Amount", "10000000000", 10},    {"Amount", "1234567890123.45", 10},
        {"Weight", "9999999.999", 0},      {"Weight", "9999999.9995", 7},    {"Weight", "12345678", 7},
    };
    int id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        const std::string insert = std::string("INSERT INTO Figures (Id, ") + c.column + ") VALUES (?, ?)";
        ++id;
        try {
            month->execute(insert, {id, Decimal::parse(c.value)});
            EXPECT_EQ(c.wholeDigits, 0) << "stored as " << read(c.column, id);
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::TooLarge);
            EXPECT_EQ(e.what(), TooLargeMessage(c.wholeDigits));
        }
        EXPECT_EQ(month->query("SELECT COUNT(*) FROM Figures WHERE Id = ?", {id}).field(0).asInteger(),
                  c.wholeDigits == 0 ? 1 : 0);
    }
}

// A whole number beyond its column's type is refused alike on both engines,
// bound or written in the statement, and the row is not written; the
// type's limits are kept. (SQLite reads a literal past 64 bits as the
// nearest binary number, so the bigint's is passed by well more than one.)
TEST_F(EngineValues, AWholeNumberBeyondItsColumnIsRefusedOnBothEngines) {
    const struct {
        const char* column;
        const char* value;
        int bits;  // 0: kept
    } cases[] = {
        {"Pieces", "2147483647", 0},           {"Pieces", "2147483648", 32},
        {"Pieces", "-2147483648", 0},          {"Pieces", "-2147483649", 32},
        {"Pieces", "4294967296", 32},          {"Pieces", "9223372036854775807", 32},
        {"Serial", "9223372036854775807", 0},  {"Serial", "-9223372036854775808", 0},
        {"Serial", "2147483648", 0},           {"Serial", "9223372036854775808", 64},
        {"Serial", "-9300000000000000000", 64},
    };
    int id = 0;
    for (const auto& c : cases) {
        const std::string insert = std::string("INSERT INTO Figures (Id, ") + c.column + ") VALUES (?, ";
        const auto refusedOrKept = [&](const std::string& how, const std::function<void()>& write) {
            SCOPED_TRACE(std::string(c.column) + " " + c.value + " " + how);
            ++id;
            try {
                write();
                EXPECT_EQ(c.bits, 0) << "stored as " << read(c.column, id);
                EXPECT_EQ(read(c.column, id), c.value);
            } catch (const DbError& e) {
                EXPECT_EQ(e.code(), DbError::Code::TooLarge);
                EXPECT_EQ(e.what(), WholeNumberTooLargeMessage(c.bits));
            }
            EXPECT_EQ(month->query("SELECT COUNT(*) FROM Figures WHERE Id = ?", {id}).field(0).asInteger(),
                      c.bits == 0 ? 1 : 0);
        };
        refusedOrKept("in the statement", [&] { month->execute(insert + c.value + ")", {id}); });
        long long bound = 0;
        if (std::from_chars(c.value, c.value + std::strlen(c.value), bound).ec == std::errc())
            refusedOrKept("bound", [&] { month->execute(insert + "?)", {id, bound}); });
    }
}

// The station's own columns: a run sheet line's serial number and a
// manifest line's pieces keep 32 bits, a consignment number 64.
TEST_F(EngineValues, TheStationsWholeNumberColumnsKeepTheirTypesOnBothEngines) {
    const db::DateTime day = db::DateTime::date(2025, 1, 15);
    const struct {
        const char* insert;  // the value is the last parameter
        long long value;
        int bits;  // 0: kept
    } cases[] = {
        {"INSERT INTO RunsheetDetails (RunsheetDate, Origin, ConsignmentNo, SerialNo) VALUES (?, 'BOM', 1, ?)",
         2147483647, 0},
        {"INSERT INTO RunsheetDetails (RunsheetDate, Origin, ConsignmentNo, SerialNo) VALUES (?, 'BOM', 2, ?)",
         2147483648, 32},
        {"INSERT INTO RunsheetDetails (RunsheetDate, Origin, ConsignmentNo, SerialNo) VALUES (?, 'BOM', 3, ?)",
         -2147483649, 32},
        {"INSERT INTO RunsheetDetails (RunsheetDate, Origin, SerialNo, ConsignmentNo) VALUES (?, 'BOM', 1, ?)",
         9223372036854775807, 0},
        {"INSERT INTO Run_Manifest (ManifestDate, Origin, ConsignmentNo, SerialNo, NOOFPCS) "
         "VALUES (?, 'BOM', 5, 1, ?)",
         4294967296, 32},
        {"INSERT INTO Run_Manifest (ManifestDate, Origin, ConsignmentNo, SerialNo, NOOFPCS) "
         "VALUES (?, 'BOM', 6, 1, ?)",
         -2147483648, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.insert) + " " + std::to_string(c.value));
        try {
            month->execute(c.insert, {day, c.value});
            EXPECT_EQ(c.bits, 0);
        } catch (const DbError& e) {
            EXPECT_EQ(e.code(), DbError::Code::TooLarge);
            EXPECT_EQ(e.what(), WholeNumberTooLargeMessage(c.bits));
        }
    }
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails").field(0).asInteger(), 2);
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM RunsheetDetails WHERE ConsignmentNo = ?", {9223372036854775807LL})
                  .field(0)
                  .asInteger(),
              1);
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM Run_Manifest").field(0).asInteger(), 1);
}

// A text longer than its column is refused alike on both engines, told with
// the column and its length, and the row is not written.
TEST_F(EngineValues, ATextLongerThanItsColumnIsRefusedOnBothEngines) {
    const struct {
        const char* code;
        bool kept;
    } cases[] = {
        {"ABCDEFGHIJ", true},
        {"ABCDEFGHIJK", false},
        {"\u0915\u0916\u0917\u0918\u0919\u091A\u091B\u091C\u091D\u091E", true},
        {"\u0915\u0916\u0917\u0918\u0919\u091A\u091B\u091C\u091D\u091E\u091F", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            month->execute("INSERT INTO Codes (Code) VALUES (?)", {c.code});
            EXPECT_TRUE(c.kept);
        } catch (const DbError& e) {
            EXPECT_FALSE(c.kept);
            EXPECT_EQ(e.code(), DbError::Code::TooLong);
            EXPECT_STREQ(e.what(), "A text is too long for the database, which keeps at most 10 characters in Code. "
                                   "Nothing of this was saved; please check the texts typed.");
        }
        EXPECT_EQ(codes("Code = ?", {c.code}).size(), c.kept ? 1u : 0u);
    }
}

// Eighteen significant digits: the server keeps them; the embedded engine's
// numbers keep 15, so it refuses the value rather than store another one.
TEST_F(EngineValues, EighteenSignificantDigitsAreKeptOrRefusedNeverCut) {
    const Decimal heavy = Decimal::parse("999999999999999.999");
    const Decimal beside = Decimal::parse("999999999999999.000");  // 15 significant digits
    month->execute("INSERT INTO Figures (Id, Heavy) VALUES (?, ?)", {1, beside});
    EXPECT_EQ(read("Heavy", 1), "999999999999999.000");
    if (month->engine() == Engine::Postgres) {
        month->execute("INSERT INTO Figures (Id, Heavy) VALUES (?, ?)", {2, heavy});
        EXPECT_EQ(read("Heavy", 2), "999999999999999.999");
        return;
    }
    try {
        month->execute("INSERT INTO Figures (Id, Heavy) VALUES (?, ?)", {2, heavy});
        ADD_FAILURE() << "an 18-digit number was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::TooLarge);
        EXPECT_NE(std::string(e.what()).find("999999999999999.999"), std::string::npos) << e.what();
    }
    EXPECT_EQ(month->query("SELECT COUNT(*) FROM Figures").field(0).asInteger(), 1);
}

// Keys compare alike on both engines: ASCII letters without regard to
// case, every other letter as it is; a unique key refuses a code that
// differs from one held only in the case of an ASCII letter.
TEST_F(EngineValues, TextKeysBeyondAsciiCompareAlikeOnBothEngines) {
    for (const char* code : {"\u00C9B100", "\u00E9b200", "\u00E9B300", "EB400", "eb500"})
        month->execute("INSERT INTO Codes (Code) VALUES (?)", {code});
    const struct {
        const char* where;
        const char* value;
        Texts found;
    } cases[] = {
        {"Code = ?", "\u00C9B100", {"\u00C9B100"}},
        {"Code = ?", "\u00C9b100", {"\u00C9B100"}},
        {"Code = ?", "\u00E9B100", {}},
        {"Code = ?", "eb400", {"EB400"}},
        {"Code LIKE ?", "\u00E9b%", {"\u00E9b200", "\u00E9B300"}},
        {"Code LIKE ?", "\u00C9B%", {"\u00C9B100"}},
        {"Code LIKE ?", "eb%", {"EB400", "eb500"}},
        {"Code > ?", "eb9", {"\u00C9B100", "\u00E9b200", "\u00E9B300"}},
        {"upper(Code) = ?", "\u00E9B200", {"\u00E9b200"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(codes(c.where, {c.value}), c.found) << c.where << " " << c.value;
    EXPECT_EQ(codes("1 = ?", {1}), (Texts{"EB400", "eb500", "\u00C9B100", "\u00E9b200", "\u00E9B300"}));

    month->execute("INSERT INTO Codes (Code) VALUES (?)", {"\u00C9B200"});
    try {
        month->execute("INSERT INTO Codes (Code) VALUES (?)", {"\u00C9b200"});
        ADD_FAILURE() << "a code differing in the case of an ASCII letter was taken";
    } catch (const DbError& e) {
        EXPECT_EQ(e.code(), DbError::Code::UniqueViolation) << e.what();
    }
}

} // namespace
} // namespace despatchly::db
