/*
 * Plays the operator at the screens: it opens each through its menu command, types and clicks
 * through the headless driver, and throws when the messages or counts shown differ from those of a
 * good entry. All entries but the return POD one go through OnMenuScreen, which runs a callback
 * while the modal screen is open; that one looks its form up after the command has returned.
 * Typing goes to the field with the focus, so the order of the Returns follows the order of the
 * fields. The caller sets the day with SetDemoClock beforehand.
 */
#include "app/demo_counter_work.h"

#include "app/demo_program.h"
#include "common/shared_state.h"
#include "platform/db/connection.h"
#include "platform/office/workbook_writer.h"
#include "platform/sys/clock_shift.h"
#include "platform/ui/clock.h"
#include "platform/ui/controls.h"
#include "platform/ui/date_picker.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/list_controls.h"
#include "platform/ui/text_box.h"
#include "shell/menu_commands.h"

#include <chrono>
#include <exception>
#include <functional>
#include <stdexcept>

namespace despatchly::app {

namespace {

using namespace std::chrono;
namespace key = ui::key;

// Takes just the calendar date: a time of day in the value is dropped, and the date pickers get
// midnight.
local_days dayOf(const db::DateTime& day) {
    return local_days{year{day.year} / static_cast<unsigned>(day.month) / static_cast<unsigned>(day.day)};
}

// Runs the menu command, does `work` on the modal screen it opens and
// closes the screen; a failure on the way comes back out of the command.
void OnMenuScreen(DemoProgram& program, const char* item, const char* form,
                  const std::function<void(ui::Form&)>& work) {
    // Stays false when the command returns without having opened the named form, which would
    // otherwise pass for work done.
    bool shown = false;
    std::exception_ptr failure;
    program.driver().onModal(form, [&](ui::Form& screen) {
        shown = true;
        try {
            work(screen);
        } catch (...) {
            // Held back rather than thrown through the command that is still showing the modal
            // screen; it is rethrown once that command has returned.
            failure = std::current_exception();
        }
        // Reached after a failure too, so the screen does not stay open. The test covers work that
        // has already closed it.
        if (screen.isLoaded())
            screen.unload();
    });
    // The form has to open and close within this call: the callback writes to locals of this
    // function, which are read right after it.
    shell::RunMenuCommand(program.screens(), item);
    if (failure)
        std::rethrow_exception(failure);
    if (!shown)
        throw std::runtime_error(std::string(item) + " did not open " + form);
}

// Without text this is a bare Return, which leaves the field as it stands and moves on.
void Enter(ui::headless::Driver& driver, const std::string& typed = {}) {
    driver.type(typed);
    driver.press(key::Return);
}

} // namespace

// Moves the driver's clock, this process's time and, on PostgreSQL, the time of both connections'
// sessions together. Both global connections must be open by then.
void SetDemoClock(DemoProgram& program, const ui::LocalTime& worked) {
    program.driver().clock().setNow(worked);
    // Rounded up, so that the shifted time is not before `worked`. For 08:30:00 worked at
    // 10:00:00.4 the difference is -5400.4 s and the shift -5400 s, giving 08:30:00.4; rounding
    // down would give 08:29:59.4.
    const seconds shift = ceil<seconds>(worked - ui::SystemClock().now());
    sys::ShiftNow(shift);
    for (db::Connection* connection : {common::gMainConnection.get(), common::gAdminConnection.get()})
        if (connection->engine() == db::Engine::Postgres)
            connection->query("SELECT set_config('despatchly.clock_shift', ?, false)",
                              {std::to_string(shift.count()) + " s"});
}

// The time passed in is read a moment before SetDemoClock reads it again, so the difference is
// zero or slightly negative and rounds up to a shift of 0.
void ResetDemoClock(DemoProgram& program) { SetDemoClock(program, ui::SystemClock().now()); }

void EnterDummyPods(DemoProgram& program, const std::vector<DemoDummyPod>& pods) {
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnupod", "frmPodCreate", [&](ui::Form& screen) {
        for (const DemoDummyPod& pod : pods) {
            driver.click("cmdNew");
            Enter(driver);
            Enter(driver, pod.origin);
            Enter(driver, "0.5");
            // A click toggles the box, so it is clicked just when it is not ticked. The click
            // takes the focus with it, and the focus then has to go to the pieces field, where the
            // "1" below belongs.
            if (!screen.get<ui::CheckBox>("chkAutogenerate").checked()) {
                driver.click("chkAutogenerate");
                driver.focus("txtNoOfPcs");
            }
            Enter(driver, "1");
            // The empty lines still press Return; leaving one out would put the lines after it
            // into the wrong fields.
            for (const std::string& line : {pod.sender, std::string("MAIN ROAD"), std::string(), std::string("COUNTER"),
                                            std::string("ZENPUR MAIN"), std::string()})
                Enter(driver, line);
            // Answers are queued before the click, because the message box opens while the click
            // is being handled.
            driver.answerDefault();
            driver.click("cmdSave");
            program.requireMessages("the dummy POD of " + pod.sender, {"One Dummy POD Successfully Saved"});
        }
    });
}

void EnterManifestHandOvers(DemoProgram& program, const std::vector<std::int64_t>& manifests,
                            const std::string& givenBy, const std::string& receivedBy) {
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnu_IMF_Entry", "frmMF_ReceiverEntry", [&](ui::Form&) {
        // An empty list opens and closes the screen without an entry. The four values are typed in
        // the order of the fields: manifest, giver, receiver, remark.
        for (std::int64_t manifest : manifests) {
            driver.click("cmdNew");
            for (const std::string& typed : {std::to_string(manifest), givenBy, receivedBy, std::string("OK")})
                Enter(driver, typed);
            driver.answerDefault();
            driver.click("cmdSave");
            program.requireMessages("the hand-over of manifest " + std::to_string(manifest), {"SUCCESSFULLY SAVED"});
        }
    });
}

void EnterMobileNumbers(DemoProgram& program, const std::vector<DemoMobileNo>& numbers) {
    // With nothing to enter the screen is not opened at all.
    if (numbers.empty())
        return;
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnu_Mobileno_entry", "frmMobileNoUpdate", [&](ui::Form& screen) {
        for (const DemoMobileNo& number : numbers) {
            // Origin and number run together as one scanned code, such as DEL1003000000.
            const std::string code = number.consignment.origin + std::to_string(number.consignment.number);
            Enter(driver, code);
            // The number the line had shown is typed over.
            const std::size_t shown = screen.get<ui::TextBox>("txtMobileNo").text().size();
            // The length is read after the Return on the code, since that brings up the line's
            // present number. From the end of the text, one Back for each character empties the
            // box; otherwise the new digits would join the old ones.
            driver.press(key::End);
            for (std::size_t i = 0; i < shown; ++i)
                driver.press(key::Back);
            Enter(driver, number.mobile);
            driver.click("cmdUpdate");
            // A good update shows no message here, so any message counts as a failure.
            program.requireNoMessage("the mobile number of " + code);
        }
    });
}

void EnterPostCards(DemoProgram& program, const std::vector<DemoPostCard>& cards, const std::string& branch) {
    if (cards.empty())
        return;
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnuPostCardEntry", "frmPostCardEntry", [&](ui::Form&) {
        int index = 0;
        for (const DemoPostCard& card : cards) {
            driver.click("cmdNew");
            driver.press(key::Return);
            Enter(driver, card.consignment.origin + std::to_string(card.consignment.number));
            driver.pick("cboBCode", branch);
            driver.press(key::Return);
            // Alternates between the list's first two entries: the first card takes 0, the second
            // 1, the third 0 again.
            driver.pick("cboPostReason", index++ % 2 ? 1 : 0);
            driver.press(key::Return);
            // Picked by the reason's name as listed, such as DOOR LOCKED, not by its code.
            driver.pick("cboNonDelReason", card.reasonName);
            driver.press(key::Return);
            driver.answerDefault();
            driver.click("cmdSave");
            program.requireMessages("the post card of " + card.consignment.origin +
                                        std::to_string(card.consignment.number),
                                    {"Successfully Added"});
        }
    });
}

void EnterReturnPods(DemoProgram& program, std::int64_t runsheetNo, const std::vector<DemoReturnPods>& slips,
                     int lastDeliveryHour) {
    ui::headless::Driver& driver = program.driver();
    shell::RunMenuCommand(program.screens(), "mnuReturnPODCheckEntry");
    // This screen is worked after its command has returned, so the form is looked up by name and
    // unloaded here, not by OnMenuScreen.
    ui::Form* screen = program.app().findForm("frmRetPODCheckEntry");
    if (!screen || !screen->isLoaded())
        throw std::runtime_error("the return POD entry did not open");
    driver.click("cmdNew");
    Enter(driver);
    Enter(driver);
    Enter(driver, common::gUserName);
    Enter(driver, std::to_string(runsheetNo));
    program.requireNoMessage("the return POD entry of run sheet " + std::to_string(runsheetNo));
    // Midnight of the driver's day plus the hour: with the clock at 19:00 and the hour 14, the
    // picker gets 14:00 of the same day. The clock must therefore already stand at the day worked.
    screen->get<ui::DatePicker>("dtpPTime")
        .userSetValue(floor<days>(driver.clock().now()) + hours{lastDeliveryHour});
    Enter(driver);
    Enter(driver);
    std::size_t scanned = 0;
    // Holds the reason typed last; while it is empty, no slip has been entered and there is
    // nothing to type over.
    std::string reason;
    for (const DemoReturnPods& slip : slips) {
        // Back up from the consignment box to the reason (through the mobile
        // box an undelivered reason opened) and type the next reason over.
        if (!reason.empty()) {
            // Two steps up fit a slip whose reason opened the mobile box. "DE" opens none, so a
            // "DE" slip has to come last in the list.
            driver.press(key::Up);
            driver.press(key::Up);
            driver.press(key::End);
            for (std::size_t i = 0; i < reason.size(); ++i)
                driver.press(key::Back);
        }
        reason = slip.reason;
        Enter(driver, reason);
        // The extra Return passes the mobile box, leaving it empty, to reach the consignment box.
        if (reason != "DE")
            Enter(driver);
        for (const DemoConsignment& line : slip.lines)
            Enter(driver, line.origin + std::to_string(line.number));
        scanned += slip.lines.size();
    }
    program.requireNoMessage("the return PODs of run sheet " + std::to_string(runsheetNo));
    // Read before the unload, while the label still exists. The screen's own count then shows
    // whether a scan was dropped without a message.
    const std::string shown = screen->get<ui::Label>("lblSerialNo").caption();
    screen->unload();
    if (shown != std::to_string(scanned))
        throw std::runtime_error("the return POD entry of run sheet " + std::to_string(runsheetNo) + " took " +
                                 shown + " of " + std::to_string(scanned) + " PODs");
}

void EnterReturnPodChecks(DemoProgram& program, const DemoPodCheck& check) {
    ui::headless::Driver& driver = program.driver();
    const std::string runsheet = std::to_string(check.runsheetNo);
    OnMenuScreen(program, "ShowReturnPODCheck", "frmReturnPODCheck", [&](ui::Form& screen) {
        driver.click("cmdNew");
        Enter(driver);
        // The branch typed and taken off its list, the manifest by the user
        // the screen offers, the area taken off its list.
        Enter(driver, check.branch);
        driver.press(key::Return);
        Enter(driver);
        Enter(driver, check.staffName);
        Enter(driver);
        driver.press(key::Return);
        // The number of slips is entered ahead of the scans, so it must match the lines scanned
        // below.
        Enter(driver, std::to_string(check.lines.size()));
        Enter(driver, runsheet);
        for (const DemoConsignment& line : check.lines)
            Enter(driver, line.origin + std::to_string(line.number));
        program.requireNoMessage("the return POD check of run sheet " + runsheet);
        const std::string shown = screen.get<ui::Label>("lblSerialNo").caption();
        // Thrown inside the callback, so OnMenuScreen closes the screen before the caller sees the
        // failure.
        if (shown != std::to_string(check.lines.size()))
            throw std::runtime_error("the return POD check of run sheet " + runsheet + " took " + shown + " of " +
                                     std::to_string(check.lines.size()) + " PODs");
    });
}

void CreateDeliveryInvoices(DemoProgram& program, const db::DateTime& from, const db::DateTime& to) {
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnu_delvy_Inv_generate", "frmDelvyExpInvoice", [&](ui::Form& screen) {
        screen.get<ui::DatePicker>("dtpFromDate").setValue(local_seconds{dayOf(from)});
        screen.get<ui::DatePicker>("dtpToDate").setValue(local_seconds{dayOf(to)});
        // The dates are set directly, which presses no key; the focus is put on the first picker
        // so that the Returns walk on from there.
        driver.focus("dtpFromDate");
        driver.press(key::Return);
        driver.press(key::Return);
        screen.get<ui::ComboBox>("cboType").setText("Incoming");
        driver.press(key::Return);
        driver.press(key::Return);
        auto& origins = screen.get<ui::ListBox>("lstDestn");
        // Every origin listed is selected, so each one is billed.
        for (int i = 0; i < origins.listCount(); ++i)
            origins.setSelected(i, true);
        driver.press(key::Return);
        driver.press(key::Return);
        driver.click("cmdShow");
        program.requireNoMessage("the delivery expense Show");
        // Two boxes follow one click: Yes goes to the question and the default to the notice after
        // it, so the answers must be queued in this order.
        driver.answer(ui::MsgResult::Yes);
        driver.answerDefault();
        driver.click("cmdInvCreate");
        program.requireMessages("the invoices' creation", {"Do You Want to Generate Invoice", "Cargo Invoice generated."});
    });
}

void EnterCargoRates(DemoProgram& program, const std::vector<DemoCargoRates>& branches) {
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "ShowCargoMaster", "frmCargoMas", [&](ui::Form&) {
        for (const DemoCargoRates& rates : branches) {
            driver.click("cmdNew");
            driver.pick("cboBCode", rates.branch);
            driver.press(key::Return);
            driver.click("Option1");
            driver.press(key::Return);
            // Typed in the order delivery, service, transport; rates of 12, 4 and 6 go into the
            // three fields in turn.
            for (const std::string& rate : {rates.delivery, rates.service, rates.transport})
                Enter(driver, rate);
            driver.answerDefault();
            driver.click("cmdSave");
            program.requireMessages("the cargo rates of " + rates.branch, {"Branch Cargo Details Stored Successfully."});
        }
    });
}

void CalculateCargo(DemoProgram& program, const db::DateTime& day) {
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "ShowCargoCalculate", "frmCargoCalculate", [&](ui::Form&) {
        driver.click("cmdNew");
        // This is the day the cargo was delivered, which may lie before the clock's day: the demo
        // prices each day on the following morning.
        driver.setDate("dtpDate", local_seconds{dayOf(day)});
        driver.press(key::Return);
        driver.pick("cboRType", "Local");
        driver.press(key::Return);
        Enter(driver);
        driver.press(key::Return);
        // Checked before the save, so that a complaint about the calculation is not mistaken for
        // one about saving.
        program.requireNoMessage("the cargo of " + day.toIsoString());
        driver.answerDefault();
        driver.click("cmdSave");
        program.requireMessages("the cargo of " + day.toIsoString(), {"Records Saved"});
    });
}

void UploadOtcWeights(DemoProgram& program, const db::DateTime& day, const std::vector<DemoOtcLine>& lines) {
    // The first ten characters are the date alone, giving a name such as OTC_2025-01-14.xlsx.
    const std::filesystem::path file = program.scratch() / ("OTC_" + day.toIsoString().substr(0, 10) + ".xlsx");
    office::WorkbookWriter book;
    office::WorksheetWriter& sheet = book.addSheet("OTC");
    int col = 0;
    for (const char* heading : {"SlNo", "Origin", "Consign No", "Pcs", "Weight"})
        sheet.writeText(0, col++, heading);
    int row = 0;
    for (const DemoOtcLine& line : lines) {
        // Raised before use: row 0 holds the headings, so the first line lands in row 1 with
        // serial number 1.
        ++row;
        sheet.writeNumber(row, 0, row);
        sheet.writeText(row, 1, line.consignment.origin);
        sheet.writeText(row, 2, std::to_string(line.consignment.number));
        sheet.writeNumber(row, 3, line.pieces);
        sheet.writeText(row, 4, line.weight);
    }
    // The file must be complete before the screen opens, as its Browse and Show read it from disk.
    book.save(file);
    ui::headless::Driver& driver = program.driver();
    OnMenuScreen(program, "mnu_otc_upload", "frmOTCUpload", [&](ui::Form& screen) {
        driver.click("cmdNew");
        driver.answerFileOpen(file.string());
        driver.click("cmdBrowse");
        driver.click("cmdShow");
        program.requireNoMessage("the OTC workbook of " + day.toIsoString());
        driver.answer(ui::MsgResult::Yes);
        driver.click("cmdSave");
        // The question is the one message expected; the outcome of each line has to be read from
        // the grid.
        program.requireMessages("the OTC weights of " + day.toIsoString(), {"Do You Want to Save?"});
        const auto& grid = screen.get<ui::FlexGrid>("msgGrid");
        std::size_t saved = 0;
        // Row 0 is skipped as the heading. Each comparison adds 1 or 0, so two "Saved" rows for
        // three lines make 2 of 3 and throw.
        for (int r = 1; r < grid.rows(); ++r)
            saved += grid.textMatrix(r, 5) == "Saved";
        if (saved != lines.size())
            throw std::runtime_error("the OTC upload of " + day.toIsoString() + " saved " + std::to_string(saved) +
                                     " of " + std::to_string(lines.size()) + " lines");
    });
    std::filesystem::remove(file);
}

} // namespace despatchly::app
