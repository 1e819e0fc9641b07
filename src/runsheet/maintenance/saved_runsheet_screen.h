#pragma once

// The frame both saved run sheet screens are built on: the "RUNSHEET EDIT"
// title over the run sheet frame of gSelectedRunsheetNo of
// gSelectedRunsheetDate, the header read for it, and the scanned code the
// screen adds.

#include "platform/ui/ui.h"
#include "runsheet/maintenance/saved_runsheet.h"
#include "runsheet/maintenance/saved_runsheet_frame.h"

#include <optional>
#include <string>

namespace despatchly::runsheet {

class SavedRunsheetScreen : public ui::Form {
public:
    ui::Label& lblTitle;

protected:
    SavedRunsheetScreen(ui::Application& app, const std::string& name);

    SavedRunsheetFrame sheet_;

public:
    ui::Frame& fraRunsheet;
    ui::Label& lblRunsheetNoVal;
    ui::Label& lblfraRunsheetDateValue;
    ui::Label& lblfraAreaCodeValue;
    ui::Label& lblStaffCodevalue;
    ui::Label& lblRunsheetModeVal;
    ui::Label& lblLoad;
    ui::DataGrid& dgdRunsheet;

protected:
    // The screen's caption, size and title.
    void LayOutTitle();
    // The run sheet the screen shows: its number and the selected date.
    SavedRunsheetKey Key() const;
    // The header read for the run sheet of that number and the selected
    // date, shown when there is one.
    void ReadHeader(long runsheetNo);
    // After a line was deleted: the header shown stays, but with its row
    // gone nothing more is added; the lines read again.
    void LineDeleted();
    // Keeps the kept origin and number of a scanned code; false when it is
    // no consignment code or its origin is too long for its column.
    bool KeepScannedCode(const std::string& text);
    virtual void ReloadGrid() = 0;

    std::optional<SavedRunsheet> header_;
    // The consignment of the last scan.
    std::string mstrOrigin, mstrConsignmentNo;
};

} // namespace despatchly::runsheet
