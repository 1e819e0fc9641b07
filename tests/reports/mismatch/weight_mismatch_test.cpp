// Run sheet weights against incoming manifest weights as a supervisor meets
// them: opened by its menu command, the period keyed with Enter, the
// weights paired for this PC by Process, the differences listed by
// direction and amount, and the larger run sheet weight written into the
// listed manifest lines by Update.

#include "mismatch_station.h"

#include "common/grid_export.h"
#include "common/shared_state.h"
#include "platform/db/command.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_reader.h"
#include "platform/ui/keys.h"
#include "reports/mismatch/frm_weight_mismatch.h"
#include "server/database_names.h"
#include "support/pc_processes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <thread>

namespace despatchly::reports {
namespace {

using namespace std::chrono;
using namespace common;
using Lines = std::vector<std::string>;
using testing::DateOf;
using testing::MismatchStation;

constexpr const char* kWeightItem = "mnu_rs_imf_mismatch";
constexpr const char* kWeightForm = "frmWeightMismatch";

// The period the screen pairs: two days up to today.
const local_days kWeightFrom = MismatchStation::Today() - days{2};

class WeightMismatchTest : public ::testing::Test, public MismatchStation {
protected:
    void open(const std::function<void(frmWeightMismatch&)>& script) {
        openFromMenu(kWeightItem, kWeightForm, [&](ui::Form& form) { script(static_cast<frmWeightMismatch&>(form)); });
    }
    // A run sheet line of `day` on run sheet `runsheet` of branch "B01".
    void runsheetWeight(local_days day, const std::string& origin, long long consignment, const char* weight,
                        int runsheet = 15) {
        gMainConnection->execute("INSERT INTO RunsheetDetails (RunsheetNo, RunsheetDate, AreaCode, Origin, "
                                 "ConsignmentNo, SerialNo, RunsheetMode, BranchCode, Weight) VALUES (?, ?, 'A1', ?, "
                                 "?, ?, 'Scanner', 'ZNP', ?)",
                                 {runsheet, DateOf(day), origin, consignment, serial_++, db::Decimal::parse(weight)});
    }
    void runsheetOfBranch(local_days day, int runsheet, const std::string& branch) {
        gMainConnection->execute("INSERT INTO RunsheetMaster (RunsheetNo, RunsheetDate, BranchCode) VALUES (?, ?, ?)",
                                 {runsheet, DateOf(day), branch});
    }
    // A manifest line of the document ("Run_Manifest") or parcel table.
    void manifestWeight(const char* table, local_days day, const std::string& origin, long long consignment,
                        const char* weight) {
        gMainConnection->execute(std::string("INSERT INTO ") + table +
                                     " (ManifestDate, ManifestNo, Destination, Origin, ConsignmentNo, SerialNo, "
                                     "Weight) VALUES (?, 11, 'MAA', ?, ?, ?, ?)",
                                 {DateOf(day), origin, consignment, serial_++, db::Decimal::parse(weight)});
    }
    Lines weights(const char* table, long long consignment) {
        Lines found;
        db::Recordset rows = gMainConnection->query(std::string("SELECT Weight FROM ") + table +
                                                        " WHERE ConsignmentNo = ? ORDER BY ManifestDate",
                                                    {consignment});
        for (; !rows.eof(); rows.moveNext()) found.push_back(rows.field(0).asDecimal(3).toString());
        return found;
    }
    // The period from `from` to `to` (kWeightFrom to today) keyed in, then
    // Process.
    void process(frmWeightMismatch& screen, local_days from = kWeightFrom, local_days to = Today()) {
        screen.dtpFromDate.setValue(At(from));
        driver.focus("dtpFromDate");
        driver.press(ui::key::Return);
        screen.dtpToDate.setValue(At(to));
        driver.press(ui::key::Return);
        driver.click("cmdProcess");
    }
    static void choose(ui::ComboBox& list, const std::string& entry) {
        list.setListIndex(-1);
        for (int i = 0; i < list.listCount(); ++i)
            if (list.list(i) == entry) list.setListIndex(i);
    }
    void show(frmWeightMismatch& screen, const std::string& type, const std::string& comparison,
              const std::string& threshold, const std::string& origin = "") {
        choose(screen.cboOrigin, origin);
        choose(screen.cboType, type);
        choose(screen.cboWgtOpt, comparison);
        screen.txtWeight.setText(threshold);
        driver.click("cmdShow");
    }
    // The consignments listed, in grid order.
    static Lines listed(const ui::FlexGrid& grid) {
        Lines codes;
        for (int r = 1; r < grid.rows(); ++r)
            if (!grid.textMatrix(r, 0).empty()) codes.push_back(grid.textMatrix(r, 5));
        return codes;
    }
    // Every pair the work table holds for this run, without an option, in
    // consignment order.
    Lines everyPair(frmWeightMismatch& screen) {
        show(screen, "", ">=", "");
        Lines all = listed(screen.msgGrid);
        std::sort(all.begin(), all.end());
        return all;
    }

    int serial_ = 1;
};

// The period holds a line of each kind: the run sheet weight above the
// document manifest's, equal to it, below the parcel manifest's, and a line
// on no manifest; a line before the period is never paired, nor is another
// origin's manifest line of the same number, nor another day's run sheet
// of the same number.
class WeightMonthTest : public WeightMismatchTest {
protected:
    void SetUp() override {
        runsheetOfBranch(Today() - days{1}, 15, "B01");
        runsheetWeight(Today() - days{1}, "DEL", 1001, "2.500");
        manifestWeight("Run_Manifest", Today() - days{1}, "DEL", 1001, "2.000");
        manifestWeight("Run_Manifest", Today() - days{1}, "BOM", 1001, "9.000");
        manifestWeight("Run_HOTCManifest", Today(), "DEL", 1004, "0.100");
        runsheetOfBranch(Today() - days{5}, 16, "B09");  // another day's run sheet 16
        runsheetWeight(Today() - days{1}, "DEL", 1002, "1.000");
        manifestWeight("Run_Manifest", Today() - days{1}, "DEL", 1002, "1.000");
        runsheetWeight(Today(), "BLR", 1003, "0.500", 16);
        manifestWeight("Run_HOTCManifest", Today(), "BLR", 1003, "1.200");
        runsheetWeight(Today(), "BLR", 1004, "0.750", 16);
        runsheetWeight(Today() - days{5}, "AMD", 1005, "4.000");
        manifestWeight("Run_Manifest", Today() - days{5}, "AMD", 1005, "1.000");
    }
};

TEST_F(WeightMonthTest, ListsThePairsByDirectionAndAmount) {
    struct Case {
        const char* type;
        const char* comparison;
        const char* threshold;
        const char* origin;
        Lines listed;
        Lines totals;
    };
    const Case cases[] = {
        {"RS Weight - IMF Weight", ">=", "0.300", "", {"BLR1004", "DEL1001"}, {"3.250", "2.000", "1.250"}},
        {"IMF Weight - RS Weight", ">=", "0.300", "", {"BLR1003"}, {"0.500", "1.200", "0.700"}},
        {"RS Weight - IMF Weight", "<>", "0.300", "", {"BLR1004", "DEL1001", "BLR1003"}, {"3.750", "3.200", "0.550"}},
        {"RS Weight - IMF Weight", "<=", "0.000", "", {"DEL1002", "BLR1003"}, {"1.500", "2.200", "-0.700"}},
        {"RS Weight - IMF Weight", ">=", "0.300", "DEL", {"DEL1001"}, {"2.500", "2.000", "0.500"}},
        {"IMF Weight - RS Weight", ">=", "0.800", "", {}, {}},
    };
    open([&](frmWeightMismatch& screen) {
        EXPECT_EQ(screen.caption(), "Runsheet Vs Incoming Manifest Weight Mismatch");
        process(screen);
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(driver.focusedName(), "cboBranch");
        EXPECT_EQ(screen.cboOrigin.listCount(), 2);
        EXPECT_EQ(screen.cboOrigin.list(0), "BLR");
        // Run sheet 15 has its branch; run sheet 16 none, so its lines keep their own.
        ASSERT_EQ(screen.cboBranch.listCount(), 2);
        EXPECT_EQ(screen.cboBranch.list(0), "B01");
        EXPECT_EQ(screen.cboBranch.list(1), "ZNP");
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.type) + " " + c.comparison + " " + c.threshold + " " + c.origin);
            show(screen, c.type, c.comparison, c.threshold, c.origin);
            EXPECT_EQ(listed(screen.msgGrid), c.listed);
            EXPECT_EQ(driver.focusedName(), "msgGrid");
            const int rows = static_cast<int>(c.listed.size());
            if (c.listed.empty()) {
                EXPECT_EQ(screen.msgGrid.rows(), 2);
                continue;
            }
            ASSERT_EQ(screen.msgGrid.rows(), rows + 3);
            EXPECT_EQ(MismatchStation::Row(screen.msgGrid, rows + 1), Lines(10, ""));
            const Lines totals = MismatchStation::Row(screen.msgGrid, rows + 2);
            EXPECT_EQ(Lines(totals.begin() + 7, totals.end()), c.totals);
        }
        EXPECT_TRUE(driver.messages().empty());
        EXPECT_EQ(screen.txtWeight.text(), "0.800");
        show(screen, "RS Weight - IMF Weight", "<>", "0.500");
        EXPECT_EQ(screen.txtWeight.text(), "0");
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 0),
                  (Lines{"S No", "RS Date", "RS No.", "Area Code", "Branch", "Consign No.", "Doc Type", "RS Weight",
                         "IMF Weight", "Wgt Diff"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 1),
                  (Lines{"1", "14-01-2025", "16", "A1", "ZNP", "BLR1004", "", "0.750", "0.000", "0.750"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 2),
                  (Lines{"2", "13-01-2025", "15", "A1", "B01", "DEL1001", "DOC", "2.500", "2.000", "0.500"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 3),
                  (Lines{"3", "14-01-2025", "16", "A1", "ZNP", "BLR1003", "HOTC", "0.500", "1.200", "-0.700"}));
        // No option: every pair of the branch, unsorted, without differences.
        choose(screen.cboBranch, "ZNP");
        show(screen, "", ">=", "");
        Lines all = listed(screen.msgGrid);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (Lines{"BLR1003", "BLR1004"}));
        EXPECT_EQ(MismatchStation::Row(screen.msgGrid, 4), (Lines{"", "", "", "", "", "", "", "1.250", "1.200", ""}));
        // The pickers moved after Show: the workbook keeps the shown period.
        screen.dtpToDate.setValue(screen.dtpFromDate.value());
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const auto file = common::ExcelExportFolder() / "RS_IMF_Weight_Mis_Report_12Jan25_14Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    const office::Worksheet& sheet = book.activeSheet();
    EXPECT_EQ(sheet.cell(1, 0).text, "Runsheet Weight Vs IMF Weight Mismatch Report");
    EXPECT_EQ(sheet.cell(2, 0).text, "Runsheet From Date 12-Jan-25 To Date : 14-Jan-25");
}

// Process of five days up to yesterday, the screen closed and opened again
// (its pickers on today), Show with no Process since: the workbook is named
// and headed from the days of the pairs shown, not from the pickers.
TEST_F(WeightMonthTest, AShowAfterTheScreenIsOpenedAgainNamesItsWorkbookFromThePairsShown) {
    open([&](frmWeightMismatch& screen) {
        screen.dtpFromDate.setValue(At(Today() - days{5}));
        screen.dtpToDate.setValue(At(Today() - days{1}));
        driver.click("cmdProcess");
        driver.clearMessages();
    });
    open([&](frmWeightMismatch& screen) {
        ASSERT_EQ(screen.dtpFromDate.value(), At(Today()));
        show(screen, "", ">=", "");
        Lines all = listed(screen.msgGrid);
        std::sort(all.begin(), all.end());
        EXPECT_EQ(all, (Lines{"AMD1005", "DEL1001", "DEL1002"}));
        driver.answerDefault();
        driver.click("cmdExcel");
        driver.clearMessages();
    });
    const auto folder = common::ExcelExportFolder();
    EXPECT_FALSE(std::filesystem::exists(folder / "RS_IMF_Weight_Mis_Report_14Jan25_14Jan25.xlsx"));
    const auto file = folder / "RS_IMF_Weight_Mis_Report_09Jan25_13Jan25.xlsx";
    ASSERT_TRUE(std::filesystem::exists(file));
    const office::Workbook book = office::WorkbookReader::read(file);
    EXPECT_EQ(book.activeSheet().cell(2, 0).text, "Runsheet From Date 09-Jan-25 To Date : 13-Jan-25");
}

TEST_F(WeightMismatchTest, TheDatesAndTheChoicesAreCheckedOnEnterAndAtProcess) {
    open([&](frmWeightMismatch& screen) {
        EXPECT_EQ(driver.focusedName(), "dtpFromDate");
        driver.press(ui::key::Return);
        screen.dtpToDate.setValue(At(Today() - days{1}));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), Lines{"Select Correct To Date"});
        EXPECT_EQ(driver.focusedName(), "dtpToDate");
        screen.dtpToDate.setValue(At(Today()));
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(takePrompts(), Lines{"There is No origin Details"});
        runsheetWeight(Today(), "DEL", 7, "1.000");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cboOrigin");
        driver.press(ui::key::Return);
        driver.answerDefault();
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.messages().back().box.title, "Despatchly");
        EXPECT_EQ(takePrompts(), Lines{"Select any one option"});
        EXPECT_EQ(driver.focusedName(), "cboType");
        screen.cboType.setListIndex(1);
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "txtWeight");
        screen.txtWeight.setText("");
        driver.press(ui::key::Return);
        EXPECT_EQ(driver.focusedName(), "cmdProcess");
        EXPECT_EQ(screen.txtWeight.text(), "0.000");
        gMainConnection->execute("DELETE FROM RunsheetDetails");
        driver.answerDefault();
        driver.click("cmdProcess");
        EXPECT_EQ(takePrompts(), Lines{"There is No Branch Details"});
        EXPECT_EQ(driver.focusedName(), "cboBranch");
    });
}

// Run sheet weights above the manifest's of a document and a parcel, the
// document's manifest line of a day before the period and the parcel's
// origin keyed in small letters, and a parcel heavier on the manifest than
// on the run sheet.
class WeightUpdateTest : public WeightMismatchTest {
protected:
    void SetUp() override {
        runsheetWeight(Today() - days{1}, "DEL", 1001, "2.500");
        manifestWeight("Run_Manifest", Today() - days{10}, "DEL", 1001, "2.000");
        runsheetWeight(Today(), "BLR", 1006, "3.000");
        manifestWeight("Run_HOTCManifest", Today(), "blr", 1006, "1.000");
        runsheetWeight(Today(), "BLR", 1003, "0.500");
        manifestWeight("Run_HOTCManifest", Today(), "BLR", 1003, "1.200");
    }
    void expectUntouched() {
        EXPECT_EQ(weights("Run_Manifest", 1001), Lines{"2.000"});
        EXPECT_EQ(weights("Run_HOTCManifest", 1006), Lines{"1.000"});
        EXPECT_EQ(weights("Run_HOTCManifest", 1003), Lines{"1.200"});
    }
    // Every pair listed: the parcel first, then the document, then the
    // heavier manifest.
    void showAll(frmWeightMismatch& screen) {
        process(screen);
        show(screen, "RS Weight - IMF Weight", "<>", "0");
        EXPECT_EQ(listed(screen.msgGrid), (Lines{"BLR1006", "DEL1001", "BLR1003"}));
    }
};

TEST_F(WeightUpdateTest, WritesTheRunsheetWeightIntoTheListedLinesOnlyAfterYes) {
    open([&](frmWeightMismatch& screen) {
        driver.click("cmdUpdate");  // before any Show
        EXPECT_TRUE(driver.messages().empty());
        showAll(screen);
        driver.answer(ui::MsgResult::No);
        driver.click("cmdUpdate");
        ASSERT_EQ(driver.messages().size(), 1u);
        EXPECT_EQ(driver.messages()[0].box.prompt, "Are You Sure to Update the Weight of 2 Consignments");
        EXPECT_EQ(driver.messages()[0].box.buttons, ui::MsgButtons::YesNo);
        EXPECT_EQ(ui::defaultResult(driver.messages()[0].box), ui::MsgResult::No);
        driver.clearMessages();
        EXPECT_EQ(driver.focusedName(), "cmdExit");
        expectUntouched();
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdUpdate");
        EXPECT_EQ(takePrompts(), (Lines{"Are You Sure to Update the Weight of 2 Consignments",
                                        "Weight Updated on 2 Manifest Lines"}));
        // The grid still shows the weights as paired.
        EXPECT_EQ(screen.msgGrid.textMatrix(1, 8), "1.000");
    });
    EXPECT_EQ(weights("Run_Manifest", 1001), Lines{"2.500"});
    EXPECT_EQ(weights("Run_HOTCManifest", 1006), Lines{"3.000"});
    EXPECT_EQ(weights("Run_HOTCManifest", 1003), Lines{"1.200"});  // never lowered
}

// A listed pair of equal weights is not offered to Update.
TEST_F(WeightUpdateTest, APairOfEqualWeightsIsNotCounted) {
    runsheetWeight(Today(), "DEL", 1007, "2.000");
    manifestWeight("Run_Manifest", Today(), "DEL", 1007, "2.000");
    open([&](frmWeightMismatch& screen) {
        process(screen);
        show(screen, "RS Weight - IMF Weight", ">=", "0");
        EXPECT_EQ(listed(screen.msgGrid), (Lines{"BLR1006", "DEL1001", "DEL1007"}));
        driver.answer(ui::MsgResult::No);
        driver.click("cmdUpdate");
        EXPECT_EQ(takePrompts(), Lines{"Are You Sure to Update the Weight of 2 Consignments"});
    });
}

// A busy period's pairs read through a relay that stops the answer part
// way, as a server stopped in the middle of it: Excel and Update find no
// row to act on and stay off until a Show comes whole.
TEST_F(WeightUpdateTest, AShowCutShortLeavesNoPairAndNothingToExportOrUpdate) {
    if (station.engine() != db::Engine::Postgres) GTEST_SKIP() << "the relay stands before a database server";
    constexpr int kBusyPairs = 3000;
    {
        db::Transaction transaction(*gMainConnection);
        for (int i = 0; i < kBusyPairs; ++i) {
            runsheetWeight(Today(), "MAA", 90000 + i, "2.000");
            manifestWeight("Run_Manifest", Today(), "MAA", 90000 + i, "1.000");
        }
        transaction.commit();
    }
    open([&](frmWeightMismatch& screen) {
        process(screen);
        show(screen, "RS Weight - IMF Weight", "<>", "0");
        const int whole = screen.msgGrid.rows();
        ASSERT_GT(whole, kBusyPairs);
        ASSERT_TRUE(screen.cmdExcel.enabled() && screen.cmdUpdate.enabled());
        showCutShort(relayMainConnection(), "IMF_Weight FROM IMF_TEMP", screen.msgGrid);
        EXPECT_FALSE(screen.cmdExcel.enabled() || screen.cmdUpdate.enabled());

        driver.click("cmdShow");
        EXPECT_EQ(screen.msgGrid.rows(), whole);
        EXPECT_TRUE(screen.cmdExcel.enabled() && screen.cmdUpdate.enabled());
    });
    expectUntouched();
}

TEST_F(WeightUpdateTest, AFailureMidwayLeavesEveryWeightAsItWas) {
    open([&](frmWeightMismatch& screen) {
        showAll(screen);
        // The parcel line is written first; the document table is gone.
        gMainConnection->execute("ALTER TABLE Run_Manifest RENAME TO Run_Manifest_Away");
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdUpdate");
        ASSERT_EQ(driver.messages().size(), 2u);
        EXPECT_EQ(driver.messages()[1].box.title, "Despatchly");  // as on every screen
        driver.clearMessages();
        gMainConnection->execute("ALTER TABLE Run_Manifest_Away RENAME TO Run_Manifest");
    });
    expectUntouched();
}

TEST_F(WeightUpdateTest, TwoPcsCorrectingTheSameLinesEachWriteWhole) {
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmWeightMismatch& screen) {
        showAll(screen);
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        std::thread theirs([&] {
            db::Transaction transaction(*pc2);
            pc2->execute("UPDATE Run_HOTCManifest SET Weight = 9 WHERE ConsignmentNo = 1006");
            pc2->execute("UPDATE Run_Manifest SET Weight = 9 WHERE ConsignmentNo = 1001");
            transaction.commit();
        });
        driver.click("cmdUpdate");
        theirs.join();
        EXPECT_EQ(takePrompts().back(), "Weight Updated on 2 Manifest Lines");
    });
    const Lines parcel = weights("Run_HOTCManifest", 1006);
    const Lines document = weights("Run_Manifest", 1001);
    const bool oursLast = parcel == Lines{"3.000"} && document == Lines{"2.500"};
    const bool theirsLast = parcel == Lines{"9.000"} && document == Lines{"9.000"};
    EXPECT_TRUE(oursLast || theirsLast) << parcel[0] << " " << document[0];
}

TEST_F(WeightMonthTest, TwoPcsPairingDifferentPeriodsAtOnceEachShowTheirOwn) {
    const db::ServerSettings other = testing::OtherPc(station.settings(), "PC-2");
    auto pc2 = db::Connection::open(other, testing::kTestMonth, server::kMonthConnectionTimeout);
    open([&](frmWeightMismatch& screen) {
        std::thread theirs([&] {
            db::Command routine(*pc2, "IMF_Runsheet_Wgt_Mismatch");
            routine.addInput("FromDate", db::Value::Kind::Text, std::string("2025-01-09"));
            routine.addInput("ToDate", db::Value::Kind::Text, std::string("2025-01-09"));
            routine.execute();
        });
        process(screen);
        theirs.join();
        EXPECT_EQ(screen.cboBranch.listCount(), 2);
        show(screen, "", ">=", "");
        Lines ours = listed(screen.msgGrid);
        std::sort(ours.begin(), ours.end());
        EXPECT_EQ(ours, (Lines{"BLR1003", "BLR1004", "DEL1001", "DEL1002"}));
    });
    db::Recordset theirs =
        pc2->query("SELECT ConNo, DocType, Run_Weight, IMF_Weight FROM IMF_TEMP WHERE RunKey = CLIENT_RUN()");
    ASSERT_FALSE(theirs.eof());
    EXPECT_EQ(theirs.field(0).asText(), "AMD1005");
    EXPECT_EQ(theirs.field(1).asText(), "DOC");
    EXPECT_EQ(theirs.field(2).asDecimal(3).toString(), "4.000");
    EXPECT_EQ(theirs.field(3).asDecimal(3).toString(), "1.000");
    theirs.moveNext();
    EXPECT_TRUE(theirs.eof());
}

// Two PCs of one computer name (set up from one image) and a third of
// another name pair the weights at the same moment, each its own period,
// while this PC's pairs of an earlier Process wait for a Show; on
// PostgreSQL each fill is held open a while, so a clear-out meets another
// PC's open fill. Each lists the pairs of its own period, this PC still
// those of its day, and this PC's Process again replaces its pairs.
TEST_F(WeightMonthTest, PcsOfOneNamePairingAtOnceEachShowTheirOwnPeriod) {
    const Lines day = {"AMD1005"};
    open([&](frmWeightMismatch& screen) {
        process(screen, Today() - days{5}, Today() - days{5});
        EXPECT_EQ(everyPair(screen), day);
    });
    struct Pc {
        std::string host;  // empty: this station's computer name
        local_days from, to;
        Lines pairs;
    };
    const std::vector<Pc> pcs = {
        {"", kWeightFrom, Today(), {"BLR1003", "BLR1004", "DEL1001", "DEL1002"}},
        {"", Today() - days{5}, Today(), {"AMD1005", "BLR1003", "BLR1004", "DEL1001", "DEL1002"}},
        {"COUNTER-2", Today() - days{5}, Today() - days{1}, {"AMD1005", "DEL1001", "DEL1002"}},
    };
    const testing::FillsHeldOpen held(*gMainConnection, "IMF_TEMP", milliseconds(300));
    const std::filesystem::path folder = station.folders().root() / "pcs";
    const int count = static_cast<int>(pcs.size());
    const std::vector<std::string> failures = testing::RunOnPcs(count, folder, [&](int pc) {
        const Pc& mine = pcs[static_cast<std::size_t>(pc)];
        // The connection came with the fork: it is this PC's, not that PC's.
        (void)gMainConnection.release();
        gMainConnection = db::Connection::open(
            mine.host.empty() ? station.settings() : testing::OtherPc(station.settings(), mine.host),
            testing::kTestMonth, server::kMonthConnectionTimeout);
        open([&](frmWeightMismatch& screen) {
            process(screen, mine.from, mine.to);
            testing::AllPcsReach(folder, "processed", pc, count);
            testing::HandBack(folder, pc, everyPair(screen));
        });
    });
    ASSERT_EQ(failures, std::vector<std::string>{});
    for (int pc = 0; pc < count; ++pc)
        EXPECT_EQ(testing::HandedBack(folder, pc), pcs[static_cast<std::size_t>(pc)].pairs) << "pc " << pc;
    open([&](frmWeightMismatch& screen) {
        EXPECT_EQ(everyPair(screen), day);
        process(screen, Today() - days{5}, Today() - days{5});
        EXPECT_EQ(everyPair(screen), day);
        process(screen);
        EXPECT_EQ(everyPair(screen), pcs[0].pairs);
    });
}

} // namespace
} // namespace despatchly::reports
