// The incoming manifest reports opened by their menu items in a real Qt
// window, as they open and with their grids filled, saved as screenshots:
// the manifest details report, the HOTC manifest report and the modeless
// origin-wise report with its reprint frame.

#include "manifest_station.h"
#include "menu_screenshot.h"

#include "platform/ui/keys.h"

#include <gtest/gtest.h>

namespace despatchly::reports {
namespace {

using testing::DocLine;
using testing::ManifestStation;
using ManifestShot = testing::MenuShot<ManifestStation>;
using ManifestKeys = ui::headless::Driver;

const auto kToday = testing::ReportStation::Today();

// Document lines of the day from two sending stations, of every status,
// with remarks and a heavy weight.
void docLines(ManifestStation& s) {
    s.addDocLines({{.station = "MAA", .origin = "ABC", .weight = "1.500", .machine = "COUNTER-2"},
                   {.station = "MAA", .origin = "AAA", .weight = "1250.500", .status = "MISROUTE",
                    .remarks = "DAMAGED IN TRANSIT"},
                   {.station = "BLR", .manifestNo = 1234567, .origin = "ABC", .remarks = "LATE"},
                   {.station = "BLR", .origin = "DEF", .weight = "0.250", .status = "EXCESS", .user = "SUPERVISOR"},
                   {.station = "BLR", .origin = "DEF", .status = std::nullopt}});
}

// Parcel lines of the day of two branches and their counters.
void parcelLines(ManifestStation& s) {
    s.addParcelLines({{.branch = "ZNP", .otc = "OTC1", .origin = "BLR"},
                      {.branch = "ZNP", .otc = "OTC1", .origin = "MAA", .pickup = "PC-A", .remarks = "WET"},
                      {.branch = "ZNP", .otc = "OTC2", .origin = "DEL", .pickup = "PC-B", .status = "SHORT",
                       .remarks = "TORN", .weight = "1250.750"},
                      {.branch = "OTH", .otc = "OTC1", .origin = "BLR", .pickup = "PC-C", .status = "EXCESS"}});
}

void showDay(ManifestKeys& driver) {
    driver.setDate("dtpIncManifestDestnWise", testing::ReportStation::At(kToday));
    driver.press(ui::key::Return);
    driver.click("cmdShow");
}

const ManifestShot kManifestShots[] = {
    {"mnu_IMF_Report", "frmIMFReport", "Incoming Manifest Details Report", "manifest-details-report", docLines,
     "dtpFromDate",
     [](ManifestKeys& driver) {
         driver.setDate("dtpFromDate", testing::ReportStation::At(kToday));
         driver.press(ui::key::Return);
         driver.setDate("dtpToDate", testing::ReportStation::At(kToday));
         for (int i = 0; i < 5; ++i) driver.press(ui::key::Return);
         driver.pick("cboOrder", "ManifestDate,Destination,ConsignmentNo");
         driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "msgManifest", {"txtOrigin ~ cboOrigin"}},
    {"mnu_IncMF_Hotc_Report", "frmManifestHOTCPrint", "Incoming Manifest HOTC Report - Print.", "hotc-manifest-report",
     parcelLines, "dtpFromDate",
     [](ManifestKeys& driver) {
         driver.focus("dtpFromDate");
         for (int i = 0; i < 8; ++i) driver.press(ui::key::Return);
         driver.click("cmdShow");
     },
     "msgManifest"},
    {"mnuIncMFDestinationWiseRpt", "frmIncManifestDestinationWise", "Incoming Manifest Origin Wise Report.",
     "origin-wise-report", docLines, "dtpIncManifestDestnWise", showDay, "msgIncManifestDestnWise"},
    {"mnuIncMFDestinationWiseRpt", "frmIncManifestDestinationWise", "Incoming Manifest Origin Wise Report.",
     "origin-wise-reprint", docLines, "dtpIncManifestDestnWise",
     [](ManifestKeys& driver) {
         showDay(driver);
         driver.press(ui::key::Return);
         driver.click("cmdPrint");
         driver.click("cmdReprint");
     },
     "txtStartPageNo"},
};

class ManifestReportScreenshot : public ::testing::TestWithParam<ManifestShot> {};

TEST_P(ManifestReportScreenshot, OpensAtItsFirstBoxAndShowsItsRows) { testing::ExpectMenuScreenshot(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EachScreen, ManifestReportScreenshot, ::testing::ValuesIn(kManifestShots), testing::ShotName());

} // namespace
} // namespace despatchly::reports
