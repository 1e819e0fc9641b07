#include "pod/frm_pod_create.h"

#include "common/database_failure.h"
#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "platform/db/command.h"
#include "platform/db/error.h"
#include "platform/db/lost_commit.h"
#include "platform/gfx/printers.h"
#include "pod/dummy_pod_slip.h"
#include "pod/pod_values.h"
#include "runsheet/entry/entry_boxes.h"

#include <chrono>

namespace despatchly::pod {

using namespace common;

namespace {

constexpr const char* kSeriesRoutine = "VERURORAZIRIRE..sp_Auto_LASER_INVOICENO";
constexpr const char* kSeriesBranch = "MO";
constexpr const char* kSeriesName = "DUMMY POD";
constexpr const char* kNoSeries =
    "There is No Starting and Ending Number Settings for this Branch. Kindly Contact Administrator";
constexpr const char* kSaved = "One Dummy POD Successfully Saved";
constexpr const char* kEnterPieces = "Enter No. of Pieces";
const std::string kWeightTooLarge = TooLargeText("Weight", kWeightWholeDigits);
constexpr const char* kWeightNegative = "Weight is negative: enter a weight above 0";

// A typed number is taken when a run sheet of the month or a dummy POD
// already carries it under that origin.
constexpr const char* kNumberTaken =
    "SELECT 1 FROM RunsheetDetails WHERE Origin = ? AND ConsignmentNo = ? "
    "UNION ALL SELECT 1 FROM DummyPOD WHERE Origin = ? AND ConsignmentNo = ?";

constexpr const char* kInsert =
    "INSERT INTO DummyPOD (PodDate, Origin, ConsignmentNo, FromAddress1, FromAddress2, FromAddress3, ToAddress1, "
    "ToAddress2, ToAddress3, CreateUser, CreateDate, Weight, NoofPcs, MACHINEID, BranchCode) "
    "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, SERVER_NOW(), ?, ?, ?, ?)";

// The dummy POD as the insert stores it, for a commit whose answer was lost
// (the table has no key: a row of this very entry counts as this one).
constexpr const char* kStored =
    "SELECT 1 FROM DummyPOD WHERE PodDate = ? AND Origin = ? AND ConsignmentNo = ? AND FromAddress1 = ? "
    "AND FromAddress2 = ? AND FromAddress3 = ? AND ToAddress1 = ? AND ToAddress2 = ? AND ToAddress3 = ? "
    "AND CreateUser = ? AND Weight = ? AND NoofPcs = ? AND MACHINEID = ? AND BranchCode = ?";

bool IsLetterOrBlank(int key) { return (key >= 'A' && key <= 'Z') || key == ' '; }
bool IsDigitOrBlank(int key) { return (key >= '0' && key <= '9') || key == ' '; }

// The typed key in capitals, or 0 when `keep` refuses it; Backspace passes.
int KeptKey(int key, bool (*keep)(int)) {
    if (key >= 'a' && key <= 'z')
        key -= 'a' - 'A';
    return key == ui::ascii::Back || keep(key) ? key : 0;
}

} // namespace

frmPodCreate::frmPodCreate(ui::Application& app, gfx::Printers& printers, std::filesystem::path programFolder)
    : Form(app, "frmPodCreate"),
      lblTitle(add<ui::Label>("lblTitle")),
      dtpPodCreateDate(add<ui::DatePicker>("dtpPodCreateDate")),
      chkAutogenerate(add<ui::CheckBox>("chkAutogenerate")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtFromAddress1(add<ui::TextBox>("txtFromAddress1")),
      txtFromAddress2(add<ui::TextBox>("txtFromAddress2")),
      txtFromAddress3(add<ui::TextBox>("txtFromAddress3")),
      txtToAddress1(add<ui::TextBox>("txtToAddress1")),
      txtToAddress2(add<ui::TextBox>("txtToAddress2")),
      txtToAddress3(add<ui::TextBox>("txtToAddress3")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdSave(add<ui::CommandButton>("cmdSave")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      cmdReprint(add<ui::CommandButton>("cmdReprint")),
      fraReprint(add<ui::Frame>("fraReprint")),
      txtRePrint(add<ui::TextBox>("txtRePrint")),
      printers_(printers) {
    LayOut();
    Wire();
    runsheet::LoadBackground(*this, programFolder);
    dtpPodCreateDate.setValue(std::chrono::floor<std::chrono::days>(
        std::chrono::floor<std::chrono::seconds>(app.clock().now())));
    fraReprint.setVisible(false);
    EnableEntryFields(false);
    cmdSave.setEnabled(false);
    txtConsignmentNo.setLocked(true);
}

void frmPodCreate::LayOut() {
    setCaption("The Tarvolan - Dummy POD Entry");
    move(0, 0, 9000, 6600);
    lblTitle.setCaption("Dummy POD Entry");
    lblTitle.setFontBold(true);
    lblTitle.setFontSize(12);
    lblTitle.move(3200, 120, 2600, 360);
    const auto label = [this](const char* name, const char* caption, int left, int top, int width) {
        ui::Label& l = add<ui::Label>(name);
        l.setCaption(caption);
        l.move(left, top, width, 285);
    };
    label("lblPodDate", "POD Date", 240, 660, 1000);
    dtpPodCreateDate.setFormat(ui::DateFormat::Custom);
    dtpPodCreateDate.setCustomFormat("dd-MMM-yyyy");
    dtpPodCreateDate.move(1300, 620, 1700, 330);
    chkAutogenerate.setCaption("Consign No. Auto Generate");
    chkAutogenerate.move(5400, 640, 3000, 300);

    label("lblOrigin", "Origin", 240, 1160, 1000);
    txtOrigin.move(1300, 1120, 800, 330);
    txtOrigin.setMaxLength(3);
    label("lblWeight", "Weight", 2400, 1160, 800);
    txtWeight.move(3250, 1120, 1300, 330);
    txtWeight.setMaxLength(20);
    label("lblNoOfPcs", "No. Of Pcs", 4800, 1160, 1100);
    txtNoOfPcs.move(5950, 1120, 1300, 330);
    txtNoOfPcs.setMaxLength(20);
    label("lblConsignmentNo", "C No.", 240, 1620, 1000);
    txtConsignmentNo.move(1300, 1580, 2400, 330);
    txtConsignmentNo.setMaxLength(16);

    label("lblFromAddress", "From Address", 240, 2100, 2000);
    label("lblToAddress", "To Address", 4560, 2100, 2000);
    int top = 2420;
    for (auto [from, to] : {std::pair{&txtFromAddress1, &txtToAddress1}, std::pair{&txtFromAddress2, &txtToAddress2},
                            std::pair{&txtFromAddress3, &txtToAddress3}}) {
        from->move(240, top, 4080, 330);
        from->setMaxLength(30);
        to->move(4560, top, 4080, 330);
        to->setMaxLength(30);
        top += 420;
    }

    const int buttons = 4000;
    cmdNew.setCaption("&New");
    cmdNew.move(240, buttons + 120, 1100, 420);
    cmdSave.setCaption("&Save");
    cmdSave.move(1440, buttons + 120, 1100, 420);
    cmdReturn.setCaption("E&xit");
    cmdReturn.move(2640, buttons + 120, 1100, 420);
    cmdReprint.setCaption("Re&print");
    cmdReprint.move(3840, buttons + 120, 1100, 420);
    fraReprint.setCaption("Reprint");
    fraReprint.move(5160, buttons - 120, 3480, 1000);
    ui::Label& reprintLabel = add<ui::Label>("lblRePrint");
    reprintLabel.setContainer(&fraReprint);
    reprintLabel.setCaption("Consign No. (with Origin)");
    reprintLabel.move(120, 260, 3240, 285);
    txtRePrint.setContainer(&fraReprint);
    txtRePrint.move(120, 580, 2400, 330);
    txtRePrint.setMaxLength(16);
    label("lblPaper", "Print - Plain POD Size Paper.", 240, 5400, 4000);
}

void frmPodCreate::Wire() {
    const auto enterOrEscape = [](int& key, const std::function<void()>& enter, const std::function<void()>& escape) {
        if (key == ui::ascii::Return) {
            key = 0;
            if (enter) enter();
            return true;
        }
        if (key == ui::ascii::Escape) {
            key = 0;
            if (escape) escape();
            return true;
        }
        return false;
    };
    const auto upTo = [](ui::Control& target) {
        return [&target](int& key, int) {
            if (key == ui::key::Up) {
                key = 0;
                target.setFocus();
            }
        };
    };
    for (ui::TextBox* box : {&txtOrigin, &txtConsignmentNo, &txtFromAddress1, &txtFromAddress2, &txtFromAddress3,
                             &txtToAddress1, &txtToAddress2, &txtToAddress3}) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
    txtWeight.onGotFocus = [this] {
        HighlightText(txtWeight);
        FocusDecimalField(txtWeight, 3);
    };
    txtWeight.onLostFocus = [this] {
        FormatDecimalField(txtWeight, 3);
        UnhighlightText(txtWeight);
    };

    dtpPodCreateDate.onKeyDown = [this](int& key, int) {
        if (key == ui::key::Return) {
            key = 0;
            txtOrigin.setFocus();
        }
    };
    txtOrigin.onKeyPress = [this, enterOrEscape](int& key) {
        if (!enterOrEscape(key, [this] { OriginEntered(); }, [this] { CancelPodEntry(); }))
            key = KeptKey(key, IsLetterOrBlank);
    };
    txtOrigin.onKeyDown = upTo(dtpPodCreateDate);
    txtWeight.onKeyPress = [this, enterOrEscape](int& key) {
        const bool handled = enterOrEscape(
            key,
            [this] {
                if (NegativeText(txtWeight.text())) {
                    app().msgBox(kWeightNegative, ui::MsgIcon::Information);
                    return;
                }
                // A weight is taken to the gram: less than half of one is none.
                const std::optional<db::Decimal> weight = WeightValue(txtWeight.text());
                if (!weight)
                    app().msgBox(kWeightTooLarge, ui::MsgIcon::Information);
                else if (weight->units() != 0)
                    txtNoOfPcs.setFocus();
            },
            [this] {
                txtWeight.setText("");
                EnableEntryFields(false);
                cmdNew.setEnabled(true);
                cmdNew.setFocus();
            });
        if (!handled)
            FilterDecimalKey(key, txtWeight, 3);
    };
    txtWeight.onKeyDown = upTo(txtOrigin);
    txtNoOfPcs.onKeyPress = [this, enterOrEscape](int& key) {
        if (!enterOrEscape(key, [this] { PiecesEntered(); }, [this] { cmdReturn.setFocus(); }))
            key = KeptKey(key, [](int k) { return IsDigitOrBlank(k) || k == '+'; });
    };
    txtConsignmentNo.onKeyPress = [this, enterOrEscape](int& key) {
        if (!enterOrEscape(key, [this] { ConsignmentEntered(); }, [this] { CancelPodEntry(); }))
            key = KeptKey(key, IsDigitOrBlank);
    };
    txtConsignmentNo.onKeyDown = upTo(txtOrigin);
    WireAddress(txtFromAddress1, txtFromAddress2, txtConsignmentNo, "From Address Should not be Blank");
    WireAddress(txtFromAddress2, txtFromAddress3, txtFromAddress1, nullptr);
    WireAddress(txtFromAddress3, txtToAddress1, txtFromAddress2, nullptr);
    WireAddress(txtToAddress1, txtToAddress2, txtFromAddress3, "To Address Should not be Blank");
    WireAddress(txtToAddress2, txtToAddress3, txtToAddress1, nullptr);
    WireAddress(txtToAddress3, cmdSave, txtToAddress2, nullptr);

    txtRePrint.onKeyPress = [this, enterOrEscape](int& key) {
        enterOrEscape(key, [this] { Reprint(); }, [this] { cmdReturn.setFocus(); });
    };
    cmdNew.onClick = [this] { New(); };
    cmdSave.onClick = [this] { Save(); };
    cmdReturn.onClick = [this] { unload(); };
    cmdReprint.onClick = [this] {
        fraReprint.setVisible(true);
        txtRePrint.setText("");
        txtRePrint.setEnabled(true);
        txtRePrint.setFocus();
    };
    onUnload = [](bool&) { gDummyPodMode = false; };
}

void frmPodCreate::WireAddress(ui::TextBox& box, ui::Control& next, ui::Control& up, const char* blankMessage) {
    box.onKeyPress = [this, &box, &next, blankMessage](int& key) {
        if (key == ui::ascii::Escape) {
            key = 0;
            return CancelPodEntry();
        }
        if (key != ui::ascii::Return) {
            key = KeptKey(key, [](int) { return true; });
            return;
        }
        key = 0;
        if (blankMessage && Trim(box.text()).empty()) {
            app().msgBox(blankMessage, ui::MsgIcon::Information, gCompanyName);
            box.setText("");
            return;
        }
        if (&next == &cmdSave)
            cmdSave.setEnabled(true);
        next.setFocus();
    };
    box.onKeyDown = [&up](int& key, int) {
        if (key == ui::key::Up) {
            key = 0;
            up.setFocus();
        }
    };
}

void frmPodCreate::EnableEntryFields(bool enabled) {
    for (ui::Control* field : std::initializer_list<ui::Control*>{
             &dtpPodCreateDate, &txtOrigin, &txtConsignmentNo, &txtFromAddress1, &txtFromAddress2, &txtFromAddress3,
             &txtToAddress1, &txtToAddress2, &txtToAddress3, &txtWeight, &txtNoOfPcs})
        field->setEnabled(enabled);
}

void frmPodCreate::ClearEntryFields() {
    for (ui::TextBox* box : {&txtOrigin, &txtConsignmentNo, &txtFromAddress1, &txtFromAddress2, &txtFromAddress3,
                             &txtToAddress1, &txtToAddress2, &txtToAddress3})
        box->setText("");
}

void frmPodCreate::CancelPodEntry() {
    EnableEntryFields(false);
    ClearEntryFields();
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

void frmPodCreate::New() {
    EnableEntryFields(true);
    ClearEntryFields();
    cmdNew.setEnabled(false);
    if (!gDummyPodMode && opener_ && opener_->manual) {
        if (opener_->runsheetDate)
            dtpPodCreateDate.setValue(
                std::chrono::floor<std::chrono::days>(opener_->runsheetDate->value()));
        if (opener_->origin)
            txtOrigin.setText(opener_->origin->text());
    }
    dtpPodCreateDate.setFocus();
}

void frmPodCreate::OriginEntered() {
    if (Trim(txtOrigin.text()).empty()) {
        app().msgBox("Origin Should not be Blank", ui::MsgIcon::Information, gCompanyName);
        txtOrigin.setText("XXX");
        return;
    }
    txtWeight.setEnabled(true);
    txtWeight.setFocus();
}

void frmPodCreate::PiecesEntered() {
    if (Trim(txtNoOfPcs.text()).empty() || BoxValue(txtNoOfPcs.text()) == 0) {
        app().msgBox(kEnterPieces, ui::MsgIcon::Information);
        return;
    }
    if (chkAutogenerate.checked()) {
        txtConsignmentNo.setLocked(true);
        txtFromAddress1.setFocus();
        return;
    }
    txtConsignmentNo.setLocked(false);
    txtConsignmentNo.setEnabled(true);
    txtConsignmentNo.setFocus();
}

bool frmPodCreate::NumberIsTaken(std::int64_t number) {
    const std::string origin = Trim(txtOrigin.text());
    return !gMainConnection->query(kNumberTaken, {origin, number, origin, number}).eof();
}

void frmPodCreate::ConsignmentEntered() {
    if (chkAutogenerate.checked()) {
        app().msgBox("Consignment No. is Auto Generated", ui::MsgIcon::Information);
        txtConsignmentNo.setLocked(true);
        txtConsignmentNo.setText("");
        txtFromAddress1.setFocus();
        return;
    }
    const std::int64_t number = WholeValue(txtConsignmentNo.text());
    if (number == 0) {
        app().msgBox("Consignment Should not be blank/Zero Value", ui::MsgIcon::Information, gCompanyName);
        txtConsignmentNo.setText("");
        return;
    }
    try {
        if (NumberIsTaken(number)) {
            app().msgBox(txtConsignmentNo.text() + " from the origin " + txtOrigin.text() + " already exists ");
            txtConsignmentNo.setText("");
            return;
        }
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        return;
    }
    txtFromAddress1.setFocus();
}

void frmPodCreate::Refuse(const std::string& message, ui::Control& field) {
    app().msgBox(message, ui::MsgIcon::Information);
    EnableEntryFields(true);
    field.setFocus();
}

bool frmPodCreate::SaveChecks() {
    if (Trim(txtOrigin.text()).empty())
        return Refuse("Enter Origin", txtOrigin), false;
    if (Trim(txtFromAddress1.text()).empty())
        return Refuse("Enter From Address1", txtFromAddress1), false;
    if (Trim(txtToAddress1.text()).empty())
        return Refuse("Enter To Address1", txtToAddress1), false;
    if (NegativeText(txtWeight.text()))
        return Refuse(kWeightNegative, txtWeight), false;
    const std::optional<db::Decimal> weight = WeightValue(txtWeight.text());
    if (!weight)
        return Refuse(kWeightTooLarge, txtWeight), false;
    if (txtWeight.text().empty() || weight->units() == 0)
        return Refuse("Enter Weight", txtWeight), false;
    if (Trim(txtNoOfPcs.text()).empty() || BoxValue(txtNoOfPcs.text()) == 0)
        return Refuse(kEnterPieces, txtNoOfPcs), false;
    return true;
}

void frmPodCreate::Save() {
    EnableEntryFields(false);
    if (!SaveChecks())
        return;
    const bool autoNumber = chkAutogenerate.checked();
    const std::string origin = Trim(txtOrigin.text());
    try {
        if (autoNumber) {
            db::Command series(*gMainConnection, kSeriesRoutine);
            series.addInput("Branch", db::Value::Kind::Text, kSeriesBranch)
                .addInput("Series", db::Value::Kind::Text, kSeriesName);
            const db::Recordset result = series.execute();
            const std::int64_t next = result.eof() ? 0 : result.field(0).asInteger();
            if (next == 0) {
                app().msgBox(kNoSeries, ui::MsgIcon::Information);
                EnableEntryFields(true);
                txtFromAddress1.setFocus();
                return;
            }
            txtConsignmentNo.setText(std::to_string(next));
        } else if (Trim(txtConsignmentNo.text()).empty()) {
            app().msgBox("Enter Consignment No.", ui::MsgIcon::Information);
            EnableEntryFields(true);
            txtConsignmentNo.setLocked(false);
            txtConsignmentNo.setFocus();
            return;
        } else if (WholeValue(txtConsignmentNo.text()) == 0 || NumberIsTaken(WholeValue(txtConsignmentNo.text()))) {
            // A number typed and left by the mouse is checked here too.
            const bool zero = WholeValue(txtConsignmentNo.text()) == 0;
            app().msgBox(zero ? "Consignment Should not be blank/Zero Value"
                              : txtConsignmentNo.text() + " from the origin " + txtOrigin.text() + " already exists ",
                         zero ? ui::MsgIcon::Information : ui::MsgIcon::None, zero ? gCompanyName : "");
            txtConsignmentNo.setText("");
            EnableEntryFields(true);
            txtConsignmentNo.setLocked(false);
            txtConsignmentNo.setFocus();
            return;
        }
        const std::int64_t number = WholeValue(txtConsignmentNo.text());
        const auto day = std::chrono::year_month_day{dtpPodCreateDate.date()};
        const db::Params values{
            db::DateTime::date(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                               static_cast<int>(static_cast<unsigned>(day.day()))),
            origin, number, Trim(txtFromAddress1.text()), Trim(txtFromAddress2.text()), Trim(txtFromAddress3.text()),
            Trim(txtToAddress1.text()), Trim(txtToAddress2.text()), Trim(txtToAddress3.text()), Trim(gUserName),
            *WeightValue(txtWeight.text()), Trim(txtNoOfPcs.text()), app().computerName(),
            gUserBranchCode};
        db::Transaction transaction(*gMainConnection);
        gMainConnection->execute(kInsert, values);
        db::CommitOrReadBack(*gMainConnection, {kStored, values}, [&] { transaction.commit(); });
        if (autoNumber)
            PrintDummyPod(app(), printers_, origin, number);
    } catch (const db::DbError& error) {
        common::TellDatabaseFailure(app(), error);
        EnableEntryFields(true);
        cmdSave.setFocus();
        return;
    }
    app().msgBox(kSaved, ui::MsgIcon::Information, "Dummy POD");
    if (gDummyPodMode) {
        cmdSave.setEnabled(false);
        cmdNew.setEnabled(true);
        cmdNew.setFocus();
        return;
    }
    HandBack();
    unload();
}

void frmPodCreate::HandBack() {
    if (!opener_)
        return;
    const std::pair<ui::TextBox*, const ui::TextBox*> copies[] = {{opener_->consignmentNo, &txtConsignmentNo},
                                                                  {opener_->consigneeName, &txtToAddress1},
                                                                  {opener_->address2, &txtToAddress2},
                                                                  {opener_->address3, &txtToAddress3}};
    for (const auto& [target, source] : copies)
        if (target)
            target->setText(source->text());
}

void frmPodCreate::Reprint() {
    const std::string text = Trim(txtRePrint.text());
    if (text.empty())
        return;
    if (const std::optional<ReprintCode> code = ParseReprintCode(txtRePrint.text()))
        PrintDummyPod(app(), printers_, code->origin, code->consignmentNo);
    else
        app().msgBox("Consignment No. Not Found", ui::MsgIcon::Information);
    fraReprint.setVisible(false);
    cmdNew.setEnabled(true);
    cmdNew.setFocus();
}

} // namespace despatchly::pod
