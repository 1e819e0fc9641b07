#include "scanner_station.h"

#include "common/shared_state.h"
#include "shell/program_end.h"
#include "support/hostile_texts.h"

#include <functional>

namespace despatchly::testing {
namespace {


constexpr const char* kCodTooLarge = "COD Amount is too large: enter at most 10 digits before the point";

struct Refusal {
    const char* name;
    std::function<void(ScannerRunsheetTest&)> setUp;
    const char* scan;
    const char* status;   // the status line afterwards
    const char* message;  // the message box, if any
    const char* focus;
    const char* boxAfter;  // the consignment box afterwards
};

class ScannerRefusalTest : public ScannerRunsheetTest {
protected:
    void Clean() {
        Month("DELETE FROM RunsheetDetails");
        Month("DELETE FROM Invoice");
        Month("DELETE FROM Run_LocalManifest");
        common::gLocalManifestCheck = false;
    }
};

TEST_F(ScannerRefusalTest, EveryRefusalInItsOrderWritesNothing) {
    const db::DateTime earlier = db::DateTime::date(2025, 1, 3);
    auto today = [](ScannerRunsheetTest& t) { return t.Today(); };
    const Refusal cases[] = {
        {"not on the local manifest",
         [](ScannerRunsheetTest&) { common::gLocalManifestCheck = true; }, "ZNP1234567",
         "Consignment Number : 1234567 Not Scanned in Local Manifest", "", "txtConsignmentNo", ""},
        {"on the local manifest of another day",
         [&](ScannerRunsheetTest& t) {
             common::gLocalManifestCheck = true;
             t.Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZNP', 1234567)",
                     {earlier});
         },
         "ZNP1234567", "Consignment Number : 1234567 Not Scanned in Local Manifest", "", "txtConsignmentNo", ""},
        {"delivered on an earlier run sheet",
         [&](ScannerRunsheetTest& t) { t.AddLine("PC-9", "ZNP", 1234567, earlier, 4001, "TD", "DE"); }, "ZNP1234567",
         "Consignment Number : 1234567 Already Delivered in R.S No.4001 03-Jan-25", "", "txtConsignmentNo", ""},
        {"delivered on several run sheets: the latest is named",
         [&](ScannerRunsheetTest& t) {
             t.AddLine("PC-9", "ZNP", 1234567, earlier, 4009, "TD", "DE");
             t.AddLine("PC-9", "ZNP", 1234567, db::DateTime::date(2025, 1, 5), 4001, "TD", "DE");
             t.AddLine("PC-9", "ZNP", 1234567, db::DateTime::date(2025, 1, 5), 4002, "TD", "DE");
         },
         "ZNP1234567", "Consignment Number : 1234567 Already Delivered in R.S No.4002 05-Jan-25", "",
         "txtConsignmentNo", ""},
        {"pending on another PC",
         [&](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZNP", 1234567, today(t)); }, "ZNP0001234567",
         "Consignment Number : 0001234567 Already Scanned in Current R.S No.", "", "txtConsignmentNo", ""},
        {"pending on this PC",
         [&](ScannerRunsheetTest& t) { t.AddLine("PC-1", "ZNP", 1234567, today(t)); }, "ZNP1234567",
         "Consignment Number : 1234567 Already Scanned in Current R.S No.", "", "txtConsignmentNo", ""},
        {"on a saved run sheet of today without a reason",
         [&](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZNP", 1234567, today(t), 4002); }, "ZNP1234567",
         "Consignment Number : 1234567 Already Scanned in R.S No. 4002 Please Update Delivery Status", "",
         "txtConsignmentNo", ""},
        {"a closed line of today does not hide an open one",
         [&](ScannerRunsheetTest& t) {
             t.AddLine("PC-2", "ZNP", 1234567, today(t), 4003, "NC", "NC");
             t.AddLine("PC-3", "ZNP", 1234567, today(t), 4004);
         },
         "ZNP1234567", "Consignment Number : 1234567 Already Scanned in R.S No. 4004 Please Update Delivery Status", "",
         "txtConsignmentNo", ""},
        {"a cancelled booking",
         [](ScannerRunsheetTest& t) {
             t.Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus) VALUES (1234567, 'Computer', 1)");
         },
         "ZNP1234567", "This Consignment is Cancelled!. Kindly Check ConsignmentNo", "", "txtConsignmentNo", ""},
        {"a booking with a short mobile number",
         [](ScannerRunsheetTest& t) {
             t.Month("INSERT INTO Invoice (ConsignmentNo, BookingMode, CancelStatus, MOBILE_No, ToAddress1, Weight) "
                     "VALUES (1234567, 'Computer', 0, '98765', 'SHAH', 1.5)");
         },
         "ZNP1234567", "", "Enter Correct 10 digit Mobile No", "txtMobileNo", "ZNP1234567"},
        {"a letter in the number", [](ScannerRunsheetTest&) {}, "ZNP12E45", "", "", "txtConsignmentNo", ""},
        {"no origin", [](ScannerRunsheetTest&) {}, "1234567", "", "", "txtConsignmentNo", ""},
        {"fifteen digits", [](ScannerRunsheetTest&) {}, "ZNP123456789012345", "", "", "txtConsignmentNo", ""},
        {"an origin of two letters", [](ScannerRunsheetTest&) {}, "ZN12345", "", "Enter Correct Origin",
         "txtConsignmentNo", ""},
        {"an origin of two letters, one of two bytes", [](ScannerRunsheetTest&) {}, "\u00C9Z1234567", "",
         "Enter Correct Origin", "txtConsignmentNo", ""},
        {"an origin of one sign of three bytes", [](ScannerRunsheetTest&) {}, "\u20AC1234567", "",
         "Enter Correct Origin", "txtConsignmentNo", ""},
        {"a COD number of nine digits", [](ScannerRunsheetTest&) {}, "COD123456789", "",
         "Enter Correct 10 Digit COD Consignment No.", "txtConsignmentNo", "COD123456789"},
        {"a COD consignment without its amount", [](ScannerRunsheetTest&) {}, "COD1234567890", "", "Enter COD Amount",
         "txtCODAmount", "COD1234567890"},
        {"a COD amount pasted beyond its column",
         [](ScannerRunsheetTest& t) {
             t.driver.focus("txtCODAmount");
             t.driver.pressCtrl('A');
             t.app.setClipboardText("99999999999999999999");
             t.driver.pressCtrl('V');
         },
         "COD1234567890", "", kCodTooLarge, "txtCODAmount", "COD1234567890"},
        {"a COD amount typed with eleven digits before its point",
         [](ScannerRunsheetTest& t) {
             t.driver.focus("txtCODAmount");
             t.driver.pressCtrl('A');
             t.driver.type("12345678901");
         },
         "COD1234567890", "", kCodTooLarge, "txtCODAmount", "COD1234567890"},
    };
    Open();
    StartRunsheet();
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        c.setUp(*this);
        const long long before = Count(kLines);
        driver.clearMessages();
        screen().txtConsignmentNo.setText("");
        driver.focus("txtConsignmentNo");
        if (*c.message)
            driver.answerDefault();
        Scan(c.scan);
        EXPECT_EQ(Status(), c.status);
        EXPECT_EQ(driver.prompts(), *c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(screen().txtConsignmentNo.text(), c.boxAfter);
        EXPECT_EQ(Count(kLines), before);
        EXPECT_EQ(screen().DocumentCount(), 0);
        Clean();
        screen().txtMobileNo.setText("");
    }
    // The largest amount the column keeps is stored.
    driver.clearMessages();
    driver.focus("txtCODAmount");
    driver.pressCtrl('A');
    driver.type("9999999999.99");
    screen().txtConsignmentNo.setText("");
    driver.focus("txtConsignmentNo");
    Scan("COD1234567890");
    EXPECT_EQ(driver.prompts(), std::vector<std::string>{});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE COD_AMOUNT = 9999999999.99"), 1);
    EXPECT_FALSE(shell::ProgramEnded());
}

TEST_F(ScannerRefusalTest, MissingHeaderValuesSendTheOperatorBack) {
    struct HeaderCase {
        const char* name;
        std::function<void(runsheet::frmScannerRunSheet&)> spoil;
        const char* message;
        const char* focus;
    };
    const HeaderCase cases[] = {
        {"no pieces", [](auto& s) { s.txtPieces.setText(""); }, "Enter No. Of Pieces", "txtPieces"},
        {"2001 pieces", [](auto& s) { s.txtPieces.setText("2001"); }, "Enter Correct No. Of Pieces", "txtPieces"},
        {"no staff", [](auto& s) { s.txtStaffCode.setText(""); }, "Enter Staff Name", "txtStaffCode"},
        {"no area", [](auto& s) { s.txtAreaCode.setText(""); }, "Enter Area Code", "txtAreaCode"},
        {"no area name", [](auto& s) { s.lblAreaNameValue.setCaption(""); }, "Enter Correct Area Code",
         "txtAreaCode"},
        {"2000.001 kg", [](auto& s) { s.txtWeight.setText("2000.001"); },
         "Weight is Greater than 2000 kg. Enter Correct Weight.", "txtWeight"},
        {"an area of another branch", [](auto& s) { s.txtAreaCode.setText("BL1"); },
         "Area Code Not Found. Select Correct Branch Code", "txtAreaCode"},
        {"no weight", [](auto& s) { s.txtWeight.setText("0"); }, "Enter weight", "txtWeight"},
        {"no vehicle", [](auto& s) { s.cboVehicleType.setListIndex(-1); }, "Select Vehicle Type", "cboVehicleType"},
    };
    Open();
    StartRunsheet();
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        runsheet::frmScannerRunSheet& s = screen();
        s.txtPieces.setText("1");
        s.txtStaffCode.setText("RAMU");
        s.txtAreaCode.setText("AR1");
        s.lblAreaNameValue.setCaption("MG ROAD");
        s.txtWeight.setText("0.250");
        s.cboVehicleType.setListIndex(0);
        c.spoil(s);
        driver.clearMessages();
        driver.focus("txtConsignmentNo");
        driver.answerDefault();
        Scan("ZNP1234567");
        EXPECT_EQ(driver.prompts(), std::vector<std::string>{c.message});
        EXPECT_EQ(driver.focusedName(), c.focus);
        EXPECT_EQ(Count(kLines), 0);
    }
}

TEST_F(ScannerRefusalTest, LinesThatDoNotRefuseLetTheConsignmentOn) {
    const std::function<void(ScannerRunsheetTest&)> cases[] = {
        [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZNP", 1234567, t.Today(), 4003, "NC", "NC"); },
        [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZNP", 1234567, t.Today(), 0, "", ""); },
        [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZIZ", 1234567, t.Today(), 4005, "TD", "DE"); },
        [](ScannerRunsheetTest& t) { t.AddLine("PC-2", "ZNP", 1234567, db::DateTime::date(2025, 1, 3), 4006); },
        [](ScannerRunsheetTest& t) {
            common::gLocalManifestCheck = true;
            t.Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZNP', 1234567)",
                    {t.Today()});
        },
    };
    Open();
    StartRunsheet();
    int stored = 0;
    for (const auto& setUp : cases) {
        SCOPED_TRACE(stored);
        setUp(*this);
        Scan("ZNP1234567");
        EXPECT_EQ(Status(), "");
        EXPECT_EQ(screen().DocumentCount(), ++stored);
        Month("DELETE FROM RunsheetDetails WHERE MachineId <> 'PC-1'");
        Month("DELETE FROM RunsheetDetails WHERE MachineId = 'PC-1'");
        Month("DELETE FROM Run_LocalManifest");
        common::gLocalManifestCheck = false;
    }
}

TEST_F(ScannerRefusalTest, AConsignmentBackOnTheSameDayIsStoredUnderTheLockInMoreTrips) {
    Open();
    StartRunsheet();
    Scan("ZNP1000001");  // readies the statements
    AddLine("PC-2", "ZNP", 1234567, Today(), 4003, "NC", "NC");
    common::gLocalManifestCheck = true;
    for (long long number : {1000002, 1234567})
        Month("INSERT INTO Run_LocalManifest (ManifestDate, Origin, ConsignmentNo) VALUES (?, 'ZNP', ?)",
              {Today(), number});
    // The first line of a day stores itself with the lock and the commit;
    // one the day's lines let on again is stored by the checks under the
    // lock, after the insert that tested the day stored nothing.
    ExpectScanTrips([this](const std::string& code) { Scan(code); },
                    {{"first of the day, on the local manifest", "ZNP1000002", 2, 3},
                     {"not on the local manifest", "ZNP1000003", 1, 1},
                     {"back after a closed line of the day", "ZNP1234567", 4, 6}});
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1'"), 3);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE MachineId = 'PC-1' AND ConsignmentNo = 1234567"), 1);
}

TEST_F(ScannerRefusalTest, HostileTextsNeitherEndTheProgramNorWriteHalfALine) {
    Open();
    StartRunsheet();
    for (const std::string& text : HostileTexts("ZNP")) {
        SCOPED_TRACE(text.substr(0, 40));
        PasteAndEnter(driver, "txtConsignmentNo", text);
        ASSERT_FALSE(shell::ProgramEnded());
    }
    EXPECT_EQ(Count("SELECT COUNT(*) FROM RunsheetDetails WHERE Origin IS NULL OR Origin = '' OR ConsignmentNo IS NULL "
                    "OR ConsignmentNo <= 0 OR RunsheetDate IS NULL OR MachineId IS NULL OR SerialNo IS NULL"),
              0);
    // The screen goes on taking scans.
    const long long before = Count(kLines);
    PasteAndEnter(driver, "txtConsignmentNo", "ZNP1000001");
    EXPECT_EQ(Count(kLines), before + 1);
}

} // namespace
} // namespace despatchly::testing
