// The COD run sheet screen's look-ups beside rows that differ from the one
// they act on in one element: an inactive COD area of the branch, a weight
// area switched off or another area's, a manifest line of another origin
// with the same number, local manifest lines and delivered lines of another
// date.

#include "cod_station.h"

#include <functional>

namespace despatchly::testing {
namespace {

using common::gMainConnection;
using ui::MsgResult;

struct CodScanNeighbour {
    const char* what;
    std::function<void(CodRunsheetTest&)> before;
    const char* area;  // typed over the one StartSheet took
    const char* box;  // the refusal's message box
    const char* status;  // the refusal's status line
    const char* weight;  // the stored line's weight; none: the weight box's
};

TEST_F(CodRunsheetTest, AScanReadsTheAreaAndTheManifestWeightOfItsOwnRowsOnly) {
    auto manifest = [](const char* table, const char* origin, const char* weight, long long number = kNumber,
                       int daysBefore = 0) {
        return [=](CodRunsheetTest& t) {
            t.Month(std::string("INSERT INTO ") + table +
                        " (ManifestDate, ManifestNo, Origin, ConsignmentNo, SerialNo, Weight, Destination) "
                        "VALUES (?, 1, ?, ?, 1, " + weight + ", 'ZNP')",
                    {runsheet::FromLocal(runsheet::ToLocal(t.Today()) - std::chrono::days(daysBefore)), origin,
                     number});
        };
    };
    auto weightArea = [](int status, const char* area = "C02") {
        return [=](CodRunsheetTest& t) {
            t.Month("INSERT INTO tbl_IMF_Weight_Update_Area VALUES ('ZNP', ?, ?)", {area, status});
        };
    };
    auto both = [](std::function<void(CodRunsheetTest&)> a, std::function<void(CodRunsheetTest&)> b) {
        return [=](CodRunsheetTest& t) {
            a(t);
            b(t);
        };
    };
    const CodScanNeighbour cases[] = {
        {"an active COD area of the branch", {}, "C01", nullptr, nullptr, nullptr},
        {"an inactive COD area of the branch", {}, "C03", "Area Code Not Found. Select Correct Branch Code", nullptr,
         nullptr},
        {"an active area of another type of the branch",
         [](CodRunsheetTest& t) {
             t.Month("INSERT INTO Run_AreaMaster (AreaCode, AreaName, BranchCode, Area_TypeID, ActiveStatus) "
                     "VALUES ('A01', 'ZENPUR NORTH', 'ZNP', 1, 1)");
         },
         "A01", "Area Code Not Found. Select Correct Branch Code", nullptr, nullptr},
        {"a weight area with the manifest's line of the origin",
         both(weightArea(1), manifest("Run_Manifest", "COD", "3.5")), nullptr, nullptr, nullptr, "3.500"},
        {"a parcel line of another origin with the same number beside it",
         both(both(weightArea(1), manifest("Run_Manifest", "COD", "3.5")), manifest("Run_HOTCManifest", "BLR", "9")),
         nullptr, nullptr, nullptr, "3.500"},
        {"a parcel line and an earlier document line of the origin with other numbers beside it",
         both(both(weightArea(1), manifest("Run_Manifest", "COD", "3.5")),
              both(manifest("Run_HOTCManifest", "COD", "9", kNumber + 1),
                   manifest("Run_Manifest", "COD", "7", kNumber + 2, 1))),
         nullptr, nullptr, nullptr, "3.500"},
        {"only a document line of another origin", both(weightArea(1), manifest("Run_Manifest", "BLR", "9")),
         nullptr, nullptr, "Consignment Number Not In Incoming Manifest", nullptr},
        {"only a parcel line of another origin", both(weightArea(1), manifest("Run_HOTCManifest", "BLR", "9")),
         nullptr, nullptr, "Consignment Number Not In Incoming Manifest", nullptr},
        {"a weight area row switched off", both(weightArea(0), manifest("Run_Manifest", "COD", "3.5")), nullptr,
         nullptr, nullptr, nullptr},
        {"another area's weight area row", both(weightArea(1, "C01"), manifest("Run_Manifest", "COD", "3.5")),
         nullptr, nullptr, nullptr, nullptr},
    };
    std::string boxWeight;
    for (const CodScanNeighbour& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"RunsheetDetails", "RunsheetMaster", "tbl_IMF_Weight_Update_Area", "Run_Manifest",
                                  "Run_HOTCManifest"})
            Month(std::string("DELETE FROM ") + table);
        if (c.before) c.before(*this);
        driver.clearMessages();
        OnScreen([&] {
            StartSheet();
            if (c.area) screen().txtAreaCode.setText(c.area);
            if (c.box) {
                // The refusal empties the area box and waits there: the
                // consignment's other boxes are not reached.
                driver.answerDefault();
                Scan(kCode);
                EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.box});
                EXPECT_EQ(screen().txtAreaCode.text(), "");
                EXPECT_EQ(driver.focusedName(), "txtAreaCode");
                return;
            }
            EnterConsignment(kCode);
            // A stored line is saved at once and offered for print.
            EXPECT_EQ(LastPrompt(), c.status ? "" : "Are You Sure to Print");
            EXPECT_EQ(Status(), c.status ? c.status : "");
        });
        db::Recordset line = gMainConnection->query("SELECT Weight FROM RunsheetDetails");
        if (c.box || c.status) {
            EXPECT_TRUE(line.eof());
            continue;
        }
        ASSERT_FALSE(line.eof());
        const std::string stored = line.field(0).asDecimal(3).toString();
        if (c.weight) {
            EXPECT_EQ(stored, c.weight);
        } else if (boxWeight.empty()) {
            boxWeight = stored;  // the weight box's, as the first case stored it
            EXPECT_NE(stored, "3.500");
        } else {
            EXPECT_EQ(stored, boxWeight);
        }
    }
}

TEST_F(CodRunsheetTest, ThePickListTakesTheDaysManifestAndTheDaysDeliveriesOnly) {
    const db::DateTime otherDay = db::DateTime::date(2025, 1, 15);
    auto onManifest = [&](long long number, const db::DateTime& day) {
        Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo, BranchCode, Remarks) "
              "VALUES (?, 'COD', ?, 'ZNP', '')",
              {day, number});
    };
    onManifest(1234567890, Today());
    onManifest(1234567891, otherDay);  // another date's manifest: left out
    onManifest(1234567892, Today());
    AddLine("PC-2", 1234567890, otherDay, 4711, "D", 1, "DE");  // delivered on another date: still offered
    AddLine("PC-2", 1234567892, Today(), 4712, "D", 1, "DE");  // delivered today: left out
    OnScreen([&] {
        StartSheet();
        driver.click("cmdSelect");
        ASSERT_TRUE(screen().fraConNo.visible());
        std::vector<std::string> codes;
        for (int i = 0; i < screen().lstConNo.listCount(); ++i) codes.push_back(screen().lstConNo.list(i).substr(0, 13));
        EXPECT_EQ(codes, std::vector<std::string>{"COD1234567890"});
        driver.click("cmdfraCancel");
    });
}

} // namespace
} // namespace despatchly::testing
