#include "masters/master_frame.h"

#include "common/database_failure.h"
#include "common/list_lookups.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/connection.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/ui/application.h"
#include "platform/ui/error.h"

#include <chrono>
#include <utility>

namespace despatchly::masters {

using common::gCompanyName;
using common::gMainConnection;

namespace {

constexpr const char* kBackgroundPicture = "BackScreen.jpg";

} // namespace

db::DateTime StampNow(const ui::Application& app) {
    using namespace std::chrono;
    const local_seconds now = floor<seconds>(app.clock().now());
    const local_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss<seconds> time{now - day};
    return db::DateTime::dateTime(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                                  static_cast<int>(static_cast<unsigned>(date.day())),
                                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                                  static_cast<int>(time.seconds().count()));
}

void ToUpperKey(int& keyAscii) {
    if (keyAscii >= 'a' && keyAscii <= 'z') keyAscii -= 'a' - 'A';
}

std::string CurrentEntry(const ui::ListControl& list) {
    return list.listIndex() < 0 ? std::string{} : common::Trim(list.list(list.listIndex()));
}

bool SelectEntry(ui::ListControl& list, std::string_view text) {
    for (int i = 0; i < list.listCount(); ++i) {
        if (common::Trim(list.list(i)) == text) {
            list.setListIndex(i);
            return true;
        }
    }
    return false;
}

void TellSaveFailure(ui::Application& app, const db::DbError& error, const char* problem, const std::string& title) {
    if (db::FailedForNow(error))
        common::TellDatabaseFailure(app, error);
    else
        app.msgBox(problem, ui::MsgIcon::Critical, title);
}

MasterFrame::MasterFrame(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder,
                         Settings settings)
    : ui::Form(app, settings.formName),
      lblTitle(add<ui::Label>("lblTitle")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdEdit(add<ui::CommandButton>("cmdEdit")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdDelete(add<ui::CommandButton>("cmdDelete")),
      cmdPrint(add<ui::CommandButton>("cmdPrint")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      printers_(printers),
      programFolder_(std::move(programFolder)),
      settings_(std::move(settings)) {
    move(0, 0, 9000, 6600);
    lblTitle.move(2400, 120, 4200, 375);
    lblTitle.setFontBold(true);
    const std::pair<ui::CommandButton*, const char*> buttons[] = {
        {&cmdNew, "&New"},       {&cmdEdit, "&Edit"},   {&cmdSave, "&Save"},
        {&cmdDelete, "&Delete"}, {&cmdPrint, "&Print"}, {&cmdReturn, "E&xit"},
    };
    int left = 480;
    for (auto [button, caption] : buttons) {
        button->setCaption(caption);
        button->move(left, 5640, 1215, 450);
        left += 1335;
    }
    cmdSave.setEnabled(false);
    cmdPrint.setEnabled(false);
    cmdReturn.onClick = [this] { unload(); };
}

void MasterFrame::SetButtonState(bool browse) {
    cmdNew.setEnabled(browse);
    cmdEdit.setEnabled(browse);
    cmdDelete.setEnabled(browse);
    if (settings_.printFollowsState) cmdPrint.setEnabled(browse);
    cmdSave.setEnabled(!browse);
    cmdReturn.setEnabled(true);
}

void MasterFrame::toBrowse() {
    SetButtonState(true);
    cmdNew.setFocus();
}

void MasterFrame::loadFrame() {
    setCaption(settings_.companyInCaption ? gCompanyName + " - " + settings_.title : settings_.title);
    if (!settings_.backgroundPicture) return;
    const std::filesystem::path picture = programFolder_ / kBackgroundPicture;
    if (!std::filesystem::exists(picture)) return;
    try {
        loadPicture(picture.string());
    } catch (const ui::UiError&) {
        // The window works as well without its picture.
    }
}

void MasterFrame::fillBranchCodes(ui::ListControl& list) {
    common::FillDistinctList(list, "BranchMaster", "BranchCode", *common::gAdminConnection, "BranchCode");
}

MasterFrame::SaveOutcome MasterFrame::saveRow() {
    const bool adding = inMode(kModeNew);
    if (!adding && !inMode(kModeEdit)) return SaveOutcome::NothingToSave;
    if (!requiredGiven() || !readyForSave()) return SaveOutcome::NothingToSave;
    bool keyTaken = false;
    try {
        db::Transaction transaction(*gMainConnection);
        keyTaken = adding && keyTakenForNew(*gMainConnection);
        if (!keyTaken) {
            if (adding) insertRow(*gMainConnection);
            else updateRow(*gMainConnection);
            db::CommitOrReadBack(*gMainConnection, storedRow().statement(), [&] { transaction.commit(); });
        }
    } catch (const db::DbError& error) {
        const bool duplicate = error.code() == db::DbError::Code::UniqueViolation &&
                               (adding || settings_.editRefusalIsDuplicate);
        if (!duplicate) {
            TellSaveFailure(app(), error, "Problem in Insert and Update", gCompanyName);
            return SaveOutcome::Failed;
        }
        keyTaken = true;  // a row of another PC, or another row, holds the key
    }
    if (keyTaken) {
        keyTakenAtSave();
        return SaveOutcome::KeyTaken;
    }
    inform(adding ? "Successfully Added" : updatedMessage());
    return SaveOutcome::Saved;
}

bool MasterFrame::requiredGiven() {
    for (const Required& required : requiredFields()) {
        if (required.key ? common::IsVisibleCode(required.text) : !common::Trim(required.text).empty()) continue;
        askFor(required.prompt, required.field);
        return false;
    }
    return true;
}

bool MasterFrame::deleteRow(std::string_view sql, std::string_view rowSql, const db::Params& params) {
    const std::string gone = "SELECT 1 WHERE NOT EXISTS (" + std::string(rowSql) + ")";
    try {
        db::Transaction transaction(*gMainConnection);
        gMainConnection->execute(sql, params);
        db::CommitOrReadBack(*gMainConnection, {gone, params}, [&] { transaction.commit(); });
        return true;
    } catch (const db::DbError& error) {
        TellSaveFailure(app(), error, "Problem in Delete", gCompanyName);
        return false;
    }
}

bool MasterFrame::printRows(std::string_view sql, const MasterPrintLayout& layout) {
    common::gRecordset = gMainConnection->query(sql);
    if (common::gRecordset.recordCount() == 0) {
        inform("Records Not Found");
        toBrowse();
        return true;
    }
    const bool printed = PrintMasterList(app(), printers_, layout, settings_.printMessages, common::gRecordset);
    common::gRecordset = {};
    if (printed) toBrowse();
    return printed;
}

void MasterFrame::inform(const std::string& prompt) { app().msgBox(prompt, ui::MsgIcon::Information, gCompanyName); }

void MasterFrame::askFor(const std::string& prompt, ui::Control& field) {
    app().msgBox(prompt, ui::MsgIcon::Information, common::gAppTitle);
    if (field.canFocusNow()) field.setFocus();
}

} // namespace despatchly::masters
