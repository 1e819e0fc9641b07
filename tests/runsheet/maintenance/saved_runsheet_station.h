#pragma once

// Saved run sheets with numbered lines, and the run sheet edit screen opened
// as the main office opens it: "Computer Runsheet &Edit", the run sheet's
// number typed on the selection screen, then "&Edit".

#include "maintenance_station.h"

#include "runsheet/maintenance/frm_runsheet_edit.h"

#include <string>
#include <vector>

namespace despatchly::testing {

inline const db::DateTime kOtherDay = db::DateTime::date(2024, 12, 17);

struct NumberedLine {
    std::string origin;
    long long number = 0;
    int serial = 0, group = 0;
    std::string consignee;
};

class SavedRunsheetTest : public MaintenanceTest {
public:
    void SetUp() override;
    void TearDown() override;

    // A header of `lines.size()` documents with its lines, serials and groups as given.
    void AddSheet(long long runsheetNo, const std::vector<NumberedLine>& lines, const db::DateTime& day = kRunsheetDay);
    // Lines 1 to n, each its own consignee and group: ABC1001, ABC1002 ...
    static std::vector<NumberedLine> Numbered(int n);

    // The menu item, the run sheet's number typed on the selection screen,
    // its button, then `body` on the screen it opens; Esc in the grid closes it.
    void OpenSaved(const char* item, const char* form, long long runsheetNo,
                   const std::function<void(ui::Form&)>& body);
    void OpenEdit(long long runsheetNo, const std::function<void(runsheet::frmRunsheetEdit&)>& body);

    // Origin, number, serial, group and consignee of the run sheet's lines in serial order.
    std::vector<std::string> Lines(long long runsheetNo, const db::DateTime& day = kRunsheetDay);
    // Run sheet 7 of the next day: nothing done to the one of the 16th may reach it.
    void AddTwin() { AddSheet(7, Numbered(2), kOtherDay); }
    void ExpectTwinUntouched();
    long long Documents(long long runsheetNo, const db::DateTime& day = kRunsheetDay);
    bool HeaderExists(long long runsheetNo, const db::DateTime& day = kRunsheetDay);
};

} // namespace despatchly::testing
