// A document manifest scan that opens a new manifest, killed at each write
// to the monthly file and to the administration file in turn, then the
// program started again: no manifest number is ever handed out twice, the
// next scan works, every stored line is still there, and both files are
// whole.

#include "manifests/document_lines.h"
#include "platform/db/write_fault.h"
#include "server/database_names.h"
#include "support/crash_child.h"
#include "support/test_database.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace despatchly::manifests {
namespace {

// Far more writes than one scan makes: the last round's scan finishes.
constexpr int kMostWrites = 60;

// Each round's scan is the first of its day, so it opens a manifest.
db::DateTime RoundDay(int round) {
    return db::DateTime::date(2025, 1, 1 + round);
}

DocumentLine Line(int round) {
    DocumentLine line;
    line.origin = "BLR";
    line.consignmentNo = 4000000 + round;
    line.status = "NORMAL";
    line.branch = "BR01";
    line.machineId = "PC07";
    line.createUser = "OPER1";
    return line;
}

class ManifestNumberCrash : public ::testing::Test {
protected:
    // The test's own connection, opened again after each killed scan, as
    // the program started again would.
    db::Connection& month() {
        if (!month_)
            month_ = station.openMonth();
        return *month_;
    }
    // Closed before a child starts, so the child shares no open file with it.
    void closeMonth() { month_.reset(); }

    std::int64_t value(const std::string& sql, const db::Params& params = {}) {
        db::Recordset r = month().query(sql, params);
        return r.eof() || r.field(0).isNull() ? 0 : r.field(0).asInteger();
    }
    // Manifest number -> the day it was opened for.
    std::map<std::int64_t, std::int64_t> manifests() {
        std::map<std::int64_t, std::int64_t> days;
        for (db::Recordset r =
                 month().query("SELECT ManifestNo, COUNT(DISTINCT ManifestDate) FROM Run_Manifest GROUP BY ManifestNo");
             !r.eof(); r.moveNext())
            days[r.field(0).asInteger()] = r.field(1).asInteger();
        return days;
    }

    testing::TestStation station;
    std::unique_ptr<db::Connection> month_;
};

TEST_F(ManifestNumberCrash, AKilledScanNeverHandsItsManifestNumberOutAgain) {
    ASSERT_EQ(station.engine(), db::Engine::Sqlite);
    station.openAdmin()->execute(
        "INSERT INTO NumberSeriesMaster (BranchCode, SeriesName, StartNo, EndNo) VALUES ('MO', 'RUN-DOC-MANIFEST', "
        "5001, 9999)");
    const char* const kLastNo =
        "SELECT LastNo FROM VERURORAZIRIRE..NumberSeriesMaster WHERE SeriesName = 'RUN-DOC-MANIFEST'";
    const std::filesystem::path out = station.folders().tempDir() / "scanned";
    int unusedNumbers = 0, nth = 1;
    for (;; ++nth) {
        ASSERT_LE(nth, kMostWrites) << "the scan never finished";
        SCOPED_TRACE("killed at write " + std::to_string(nth));
        const std::int64_t lastBefore = value(kLastNo);
        const std::int64_t linesBefore = value("SELECT COUNT(*) FROM Run_Manifest");
        closeMonth();
        const testing::ChildEnd end = testing::RunInChild(station.folders().tempDir(), [&] {
            auto month = db::Connection::open(station.settings(), testing::kTestMonth,
                                              server::kMonthConnectionTimeout);
            db::EndProcessAtWrite(nth);
            const DocumentSave save = InsertDocumentScan(*month, RoundDay(nth), Line(nth));
            db::EndProcessAtWrite(0);
            std::ofstream(out) << save.manifestNo;
        });

        // The program started again.
        EXPECT_EQ(testing::IntegrityOf(month()), "ok") << "both files whole";
        const std::int64_t last = value(kLastNo);
        const std::map<std::int64_t, std::int64_t> opened = manifests();
        EXPECT_GE(last, opened.empty() ? 0 : opened.rbegin()->first) << "the series is behind a stored manifest";
        for (const auto& [number, days] : opened)
            EXPECT_EQ(days, 1) << "manifest " << number << " opened on two days";
        const std::int64_t lines = value("SELECT COUNT(*) FROM Run_Manifest");
        if (last > lastBefore && lines == linesBefore)
            ++unusedNumbers;

        if (end == testing::ChildEnd::Finished) {
            std::int64_t number = 0;
            std::ifstream(out) >> number;
            EXPECT_GT(number, lastBefore) << "a number handed out before";
            EXPECT_EQ(lines, linesBefore + 1);
            break;
        }
        // The next scan works; the killed one's line is there at most once.
        const DocumentSave next = InsertDocumentScan(month(), RoundDay(nth), Line(nth));
        if (lines == linesBefore) {
            ASSERT_EQ(next.result, DocumentSave::Result::Saved);
            EXPECT_EQ(opened.count(next.manifestNo), 0u) << "number " << next.manifestNo << " handed out again";
            EXPECT_GT(next.manifestNo, last);
        } else {
            EXPECT_EQ(next.result, DocumentSave::Result::Duplicate) << "the killed scan was stored";
        }
        EXPECT_EQ(value("SELECT COUNT(*) FROM Run_Manifest WHERE ConsignmentNo = ?", {Line(nth).consignmentNo}), 1);
    }
    RecordProperty("writes_of_a_scan", nth - 1);
    RecordProperty("unused_numbers", unusedNumbers);
    EXPECT_GT(nth, 3);
    EXPECT_GT(unusedNumbers, 0);
    EXPECT_EQ(value("SELECT COUNT(*) FROM Run_Manifest"), nth);
    EXPECT_EQ(value("SELECT COUNT(DISTINCT ManifestNo) FROM Run_Manifest"), nth);
}

} // namespace
} // namespace despatchly::manifests
