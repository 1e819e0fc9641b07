#include "manifests/manifest_scan_frame.h"

#include "common/decimal_fields.h"
#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "common/picker_dates.h"
#include "common/shared_state.h"
#include "common/text_fields.h"
#include "common/typed_numbers.h"
#include "manifests/document_lines.h"
#include "manifests/parcel_lines.h"
#include "manifests/scan_code.h"
#include "shell/server_values.h"

#include <algorithm>
#include <chrono>
#include <climits>

namespace despatchly::manifests {

using namespace common;
using ui::key::Escape;
using ui::key::Return;

namespace {

constexpr std::string_view kStatuses = "SELECT StatusName FROM StatusMaster ORDER BY StatusId";
constexpr std::string_view kRemarks = "SELECT Remarks FROM RemarksMaster ORDER BY StatusId";
constexpr std::string_view kIsCityCode = "SELECT CityCode FROM CityMaster WHERE CityCode = ?";

} // namespace

ManifestScanFrame::ManifestScanFrame(ui::Application& app, std::filesystem::path programFolder, Settings settings)
    : Form(app, settings.formName),
      lblHeading(add<ui::Label>("lblHeading")),
      dtpManifestDate(add<ui::DatePicker>("dtpManifestDate")),
      cboBranch(add<ui::ComboBox>("cboBranch")),
      txtOrigin(add<ui::TextBox>("txtOrigin")),
      txtManifestNo(add<ui::TextBox>("txtManifestNo")),
      txtManifestBy(add<ui::TextBox>("txtManifestBy")),
      cboRemarks(add<ui::ComboBox>("cboRemarks")),
      chkLock(add<ui::CheckBox>("chkLock")),
      cboStatus(add<ui::ComboBox>("cboStatus")),
      txtConsignmentNo(add<ui::TextBox>("txtConsignmentNo")),
      txtNoOfPcs(add<ui::TextBox>("txtNoOfPcs")),
      txtWeight(add<ui::TextBox>("txtWeight")),
      lblSerialNoValue(add<ui::Label>("lblSerialNoValue")),
      lblMessage(add<ui::Label>("lblMessage")),
      chkLoadLate(add<ui::CheckBox>("chkLoadLate")),
      chkGrid(add<ui::CheckBox>("chkGrid")),
      msgGrid(add<ui::FlexGrid>("msgGrid")),
      cmdNew(add<ui::CommandButton>("cmdNew")),
      cmdReturn(add<ui::CommandButton>("cmdReturn")),
      lblNew(add<ui::Label>("lblNew")),
      fraIndicator(add<ui::Frame>("fraIndicator")),
      lblEdit(add<ui::Label>("lblEdit")),
      lblDelete(add<ui::Label>("lblDelete")),
      lblSelectGrid(add<ui::Label>("lblSelectGrid")),
      lblEscape(add<ui::Label>("lblEscape")),
      programFolder_(std::move(programFolder)),
      settings_(std::move(settings)),
      entryBoxes_{&txtOrigin, &txtManifestNo, &txtManifestBy, &txtConsignmentNo, &txtNoOfPcs, &txtWeight},
      entryLists_{&cboStatus, &cboRemarks} {
    setCaption(settings_.caption);
    AddCaptions();
    lateArrival_ = std::make_unique<LateArrivalBox>(chkLoadLate);
    WireEvents();
}

void ManifestScanFrame::AddCaptions() {
    lblHeading.setCaption(settings_.heading);
    dtpManifestDate.setFormat(ui::DateFormat::Custom);
    dtpManifestDate.setCustomFormat("dd-MMM-yyyy");
    for (ui::ComboBox* list : {&cboBranch, &cboRemarks, &cboStatus})
        list->setStyle(ui::ComboStyle::DropDownList);
    txtConsignmentNo.setMaxLength(20);
    chkLock.setCaption("&Remarks Lock");
    chkLoadLate.setCaption("Load Late Arrival");
    chkGrid.setCaption("Display Con Nos");
    cmdNew.setCaption("&New");
    cmdReturn.setCaption("E&xit");
    lblNew.setCaption("F1 - New Entry");
    lblEdit.setCaption("F2 - Edit");
    lblDelete.setCaption("F5 - Delete");
    lblSelectGrid.setCaption("F3 - Select Grid");
    lblEscape.setCaption("Esc - Cancel");
    for (ui::Label* hint : {&lblEdit, &lblDelete, &lblSelectGrid, &lblEscape})
        hint->setContainer(&fraIndicator);
}

void ManifestScanFrame::LayOut(std::initializer_list<common::FieldRow> rows, std::initializer_list<Hint> hints,
                               std::initializer_list<ui::CheckBox*> gridOptions) {
    constexpr int kMargin = 240, kGap = 120, kFieldLeft = 1800, kRowHeight = 390, kBoxHeight = 330;
    constexpr int kOptionWidth = 2160, kLineHeight = 300, kButtonHeight = 450;
    constexpr int kScrollBarRoom = 360;
    lblHeading.move(kMargin, 120, 5700, 375);
    const common::PlacedRows placed = common::PlaceFieldRows(
        *this, {kMargin, kFieldLeft, kRowHeight, kBoxHeight}, 600, std::span<const common::FieldRow>(rows.begin(), rows.size()));
    int top = placed.bottom;
    const int columnRight = placed.right;
    int left = kMargin;
    for (const Hint& hint : hints) {
        hint.label->move(left, top + 30, hint.width, kLineHeight);
        left += hint.width + kGap;
    }
    top += kRowHeight;
    cmdNew.move(kMargin, top, 1215, kButtonHeight);
    cmdReturn.move(kMargin + 1215 + kGap, top, 1215, kButtonHeight);
    const int gridBottom = top + kButtonHeight;
    top = gridBottom + kGap;

    // The grid shows every column whole, with room for its scroll bar.
    const int gridLeft = columnRight + 2 * kGap;
    int gridWidth = kScrollBarRoom;
    for (int width : settings_.widths)
        gridWidth += width;
    const int gridRight = gridLeft + gridWidth;
    left = gridLeft;
    for (ui::CheckBox* option : gridOptions) {
        option->move(left, 660, kOptionWidth, kLineHeight);
        left += kOptionWidth + kGap;
    }
    const Hint frameHints[] = {{&lblEdit, 960}, {&lblDelete, 1080}, {&lblEscape, 1200}, {&lblSelectGrid, 1380}};
    int hintLeft = kGap;
    for (const Hint& hint : frameHints) {
        hint.label->move(hintLeft, 120, hint.width, kLineHeight);
        hintLeft += hint.width + kGap;
    }
    fraIndicator.move(gridRight - hintLeft, 540, hintLeft, 480);
    msgGrid.move(gridLeft, 1080, gridWidth, gridBottom - 1080);

    lblMessage.move(kMargin, top, gridRight - kMargin, kBoxHeight);
    move(0, 0, gridRight + kMargin, top + kBoxHeight + kMargin);
}

void ManifestScanFrame::WireEvents() {
    ui::Application& application = app();
    onLoad = [this] { Opening(); };
    cmdNew.onClick = [this] { StartWithNew(); };
    cmdReturn.onClick = [this] { unload(); };
    HighlightWhileFocused({&txtOrigin, &txtManifestNo, &txtManifestBy, &txtNoOfPcs});
    txtConsignmentNo.onKeyPress = [this](int& key) { key = FilterCodeKey(txtConsignmentNo, key, 20); };
    OnGuardedKeyDown(application, txtConsignmentNo, [this](int& keyCode) {
        const bool scanned = keyCode == Return;
        ConsignmentKeyDown(keyCode);
        if (scanned)
            SelectKeptCode(txtConsignmentNo);
    });
    dtpManifestDate.onGotFocus = [this] { DefaultPickerDate(dtpManifestDate); };
    OnGuardedKeyDown(application, dtpManifestDate, [this](int& keyCode) {
        if (keyCode == Escape)
            CancelManifestEntry();
        if (keyCode != Return || MoveIntoWorkingMonth(dtpManifestDate))
            return;
        dtpManifestDate.setEnabled(false);
        FocusOn(AfterManifestDate());
    });
    txtManifestNo.onKeyPress = FilterNumberKey;
    txtManifestBy.onKeyPress = FilterStationKey;
    txtNoOfPcs.onKeyPress = FilterPiecesKey;
    OnGuardedKeyDown(application, txtNoOfPcs, [this](int& keyCode) {
        if (keyCode == Escape) {
            CancelManifestEntry();
        } else if (keyCode == Return) {
            if (Trim(txtNoOfPcs.text()).empty())
                txtNoOfPcs.setText("1");
            else
                FocusOn(txtConsignmentNo);
        }
    });
    OnGuardedKeyDown(application, msgGrid, [this](int& keyCode) { GridKeyDown(keyCode); });
}

void ManifestScanFrame::WireFieldKeys(ui::Control& field, FieldKeys keys) {
    const bool isList = field.kind() == ui::ControlKind::ComboBox;
    OnGuardedKeyDown(app(), field, [this, &field, isList, keys = std::move(keys)](int& keyCode) {
        if (keyCode == Escape) {
            switch (keys.esc) {
            case EscGoes::Cancel: CancelManifestEntry(); break;
            case EscGoes::ToNew: FocusOn(cmdNew); break;
            case EscGoes::ToExit: FocusOn(cmdReturn); break;
            }
        } else if (keyCode == ui::key::Up && keys.up) {
            if (!isList) {
                FocusOn(*keys.up);
            } else if (OnFirstItem(static_cast<ui::ComboBox&>(field))) {
                keyCode = 0;
                FocusOn(*keys.up);
            }
        } else if (keyCode == Return && keys.enter) {
            keys.enter();
        }
    });
}

void ManifestScanFrame::AlsoInEntry(std::initializer_list<ui::TextBox*> boxes,
                                    std::initializer_list<ui::ComboBox*> lists) {
    entryBoxes_.insert(entryBoxes_.end(), boxes);
    entryLists_.insert(entryLists_.end(), lists);
}

void ManifestScanFrame::HighlightWhileFocused(std::initializer_list<ui::TextBox*> boxes) {
    for (ui::TextBox* box : boxes) {
        box->onGotFocus = [box] { HighlightText(*box); };
        box->onLostFocus = [box] { UnhighlightText(*box); };
    }
}

void ManifestScanFrame::OpenBlank() {
    const auto background = programFolder_ / "backScreen.jpg";
    if (!programFolder_.empty() && std::filesystem::is_regular_file(background))
        loadPicture(background.string());
    ClearManifestEntry();
    EnableManifestEntry(false);
}

void ManifestScanFrame::FillStatusAndRemarks(const std::string& emptyMessage, bool blankFirst) {
    FillListFromTable(cboStatus, kStatuses, emptyMessage, blankFirst);
    FillListFromTable(cboRemarks, kRemarks, emptyMessage, blankFirst);
}

bool ManifestScanFrame::IsCityCode(const std::string& code) {
    return !gMainConnection->query(kIsCityCode, {code}).eof();
}

db::Connection::Statement ManifestScanFrame::CityCodeLookup(const std::string& code) { return {kIsCityCode, {code}}; }

void ManifestScanFrame::ClearManifestEntry() {
    for (ui::TextBox* box : entryBoxes_)
        box->setText("");
    lblSerialNoValue.setCaption("");
    const auto today = std::chrono::floor<std::chrono::days>(app().clock().now());
    dtpManifestDate.setValue(std::chrono::local_seconds{today});
    for (ui::ComboBox* list : entryLists_)
        list->setListIndex(-1);
    FormatManifestGrid();
}

void ManifestScanFrame::EnableManifestEntry(bool on) {
    for (ui::TextBox* box : entryBoxes_)
        box->setEnabled(on);
    dtpManifestDate.setEnabled(on);
    for (ui::ComboBox* list : entryLists_)
        list->setEnabled(on);
    msgGrid.setEnabled(on);
}

void ManifestScanFrame::FormatManifestGrid() {
    msgGrid.clear();
    const int columns = int(settings_.widths.size());
    msgGrid.setCols(columns);
    msgGrid.setRows(2);
    msgGrid.setFixedRows(1);
    msgGrid.setFixedCols(1);
    for (int col = 0; col < columns; ++col) {
        if (col < int(settings_.headings.size()))
            msgGrid.setTextMatrix(0, col, settings_.headings[col]);
        msgGrid.setColWidth(col, settings_.widths[col]);
    }
    msgGrid.setSelectionMode(ui::GridSelection::ByRow);
    listedLineCount_ = 0;
    listedSelection_.reset();
    for (ui::Label* hint : {&lblDelete, &lblEdit, &lblEscape})
        hint->setVisible(false);
}

void ManifestScanFrame::CancelManifestEntry() {
    ClearEditState();
    EnableManifestEntry(false);
    lblNew.setVisible(false);
    fraIndicator.setVisible(false);
    FocusOn(cmdNew);
}

void ManifestScanFrame::LoadManifestEntryGrid() {
    FormatManifestGrid();
    db::Recordset lines = GridLines();
    const auto& rows = lines.rows();
    msgGrid.setRows(int(rows.size()) + 2);
    for (std::size_t i = 0; i < rows.size(); ++i)
        ShowLine(int(i) + 1, rows[i]);
    listedLineCount_ = int(rows.size());
    listedSelection_ = GridSelection();
}

void ManifestScanFrame::ShowLine(int row, const std::vector<db::Value>& line) {
    msgGrid.setTextMatrix(row, SNo, line[0].asText());
    msgGrid.setTextMatrix(row, Origin, line[1].asText());
    msgGrid.setTextMatrix(row, ConNo, line[2].asText());
    msgGrid.setTextMatrix(row, Weight, line[3].isNull() ? "" : FormatWeight(line[3].asDouble()));
    msgGrid.setTextMatrix(row, Status, line[4].asText());
    msgGrid.setTextMatrix(row, Remarks, line[5].asText());
    ShowOwnColumns(row, line);
}

bool ManifestScanFrame::GridListsSelection() const {
    return listedSelection_ && *listedSelection_ == GridSelection();
}

void ManifestScanFrame::ListNewLine(int row, const std::vector<db::Value>& line, int mostListed) {
    const int columns = msgGrid.cols();
    msgGrid.setRows(listedLineCount_ + 3);
    for (int below = listedLineCount_; below >= row; --below)
        for (int col = 0; col < columns; ++col)
            msgGrid.setTextMatrix(below + 1, col, msgGrid.textMatrix(below, col));
    ShowLine(row, line);
    listedLineCount_ = std::min(listedLineCount_ + 1, mostListed);
    // The grid keeps one empty row after the last line.
    for (int col = 0; col < columns; ++col)
        msgGrid.setTextMatrix(listedLineCount_ + 1, col, "");
    msgGrid.setRows(listedLineCount_ + 2);
}

bool ManifestScanFrame::BeginNewEntry() {
    ClearEditState();
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    if (MoveIntoWorkingMonth(dtpManifestDate))
        return false;
    dtpManifestDate.setEnabled(false);
    return true;
}

void ManifestScanFrame::StartWithF1() {
    ClearEditState();
    fraIndicator.setVisible(false);
    lblNew.setVisible(false);
    ClearManifestEntry();
    EnableManifestEntry(true);
    cmdNew.setEnabled(false);
    FormatManifestGrid();
    FocusOn(dtpManifestDate);
}

bool ManifestScanFrame::ContinueExistingManifest(std::int64_t number, ui::Control& next) {
    const std::string linesOfManifest = std::string("SELECT SerialNo FROM ") + ManifestTable(settings_.kind) +
                                        " WHERE ManifestNo = ? AND Destination = ? AND ManifestDate = ? "
                                        "ORDER BY SerialNo DESC";
    db::Recordset lines =
        gMainConnection->query(linesOfManifest, {number, Trim(txtOrigin.text()), PickerDay(dtpManifestDate)});
    if (lines.eof())
        return false;
    const std::string highest = lines.field(0).asText();
    if (app().msgBox("Manifest No:" + std::to_string(number) + " Already have " + highest + " Do U want to Continue",
                     ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo, 2) != ui::MsgResult::Yes) {
        txtManifestNo.setText("");
        return true;
    }
    lblSerialNoValue.setCaption(highest);
    if (cboStatus.listCount() > 0)
        cboStatus.setListIndex(0);
    txtManifestNo.setEnabled(false);
    txtOrigin.setEnabled(false);
    if (chkGrid.checked())
        LoadManifestEntryGrid();
    txtWeight.setText("0.250");
    FocusOn(next);
    return true;
}

std::int64_t ManifestScanFrame::ManifestNo() const { return TypedKey(txtManifestNo.text()); }

void ManifestScanFrame::Say(const std::string& text) { app().msgBox(text, ui::MsgIcon::Information); }

void ManifestScanFrame::SayLineChanged() { Say(kLineChangedMessage); }

void ManifestScanFrame::SaySeriesNotSetUp() {
    Say("There is No Starting and Ending Number Settings for " + settings_.seriesTitle +
        " Manifest. Kindly Contact Administrator");
    FocusOn(cmdReturn);
}

void ManifestScanFrame::BackToStatus(const std::string& message) {
    Say(message);
    FocusOn(cboStatus);
    if (cboStatus.listCount() > 0)
        cboStatus.setListIndex(0);
}

bool ManifestScanFrame::ManifestDateIsServerDay() {
    return ManifestDateIsServerDay(shell::KeepServerDate(gMainConnection->query(shell::kServerNowQuery)));
}

bool ManifestScanFrame::ManifestDateIsServerDay(const db::DateTime& server) {
    serverNow_ = server;
    if (DayText(PickerDay(dtpManifestDate)) == DayText(serverNow_))
        return true;
    Say("Server Date and Manifest Mismatched. Select Correct Incoming Date");
    SetPickerDay(dtpManifestDate, serverNow_);
    FocusOn(txtConsignmentNo);
    return false;
}

bool ManifestScanFrame::BranchChosen() {
    if (cboBranch.listIndex() >= 0)
        return true;
    Say("Select Branch Code");
    FocusOn(cboBranch);
    return false;
}

void ManifestScanFrame::CutScan(const std::string& code) {
    const ScannedCode cut = CutScannedCode(code, txtOrigin.text());
    scanOrigin_ = Trim(cut.origin);
    scanNumber_ = cut.number;
}

template <class Line>
Line ManifestScanFrame::LineFromEntry() const {
    Line line;
    line.origin = scanOrigin_;
    // The screens store a cut only once their tests have passed it, so its
    // number is digits that fit.
    line.consignmentNo = StoredNumber(scanNumber_).value();
    line.remarks = Trim(cboRemarks.text());
    line.status = Trim(cboStatus.text());
    line.weight = db::Decimal::fromDouble(LeadingNumber(txtWeight.text()), 3);
    line.manifestBy = Trim(txtManifestBy.text());
    line.createUser = gUserName;
    line.modiUser = gUserName;
    line.pieces =
        static_cast<int>(std::max<std::int64_t>(1, TypedWhole(txtNoOfPcs.text(), kWholeColumnMax).value_or(1)));
    line.branch = Trim(cboBranch.text());
    line.lateArrival = chkLoadLate.checked();
    line.hub = gUserBranchCode;
    return line;
}

template DocumentLine ManifestScanFrame::LineFromEntry<DocumentLine>() const;
template ParcelLine ManifestScanFrame::LineFromEntry<ParcelLine>() const;

void ManifestScanFrame::ShowGridHints(bool gridHasFocus) {
    for (ui::Label* hint : {&lblEscape, &lblEdit, &lblDelete})
        hint->setVisible(gridHasFocus);
    lblSelectGrid.setVisible(!gridHasFocus);
}

bool ManifestScanFrame::SelectGrid() {
    if (listedLineCount_ <= 0)
        return false;
    msgGrid.setRow(listedLineCount_);
    msgGrid.setTopRow(listedLineCount_);
    FocusOn(msgGrid);
    ShowGridHints(true);
    lblNew.setVisible(false);
    return true;
}

std::optional<LineRef> ManifestScanFrame::RowLine(int row) const {
    if (row < 1 || row >= msgGrid.rows() || Trim(msgGrid.textMatrix(row, SNo)).empty())
        return std::nullopt;
    const auto serial = StoredNumber(Trim(msgGrid.textMatrix(row, SNo)));
    const auto number = StoredNumber(Trim(msgGrid.textMatrix(row, ConNo)));
    if (!serial || !number || *serial > INT_MAX)
        return std::nullopt;
    LineRef line;
    line.key = RowManifest(row);
    line.key.serialNo = int(*serial);
    line.origin = Trim(msgGrid.textMatrix(row, Origin));
    line.consignmentNo = *number;
    return line;
}

void ManifestScanFrame::GridKeyDown(int& keyCode) {
    if (keyCode == ui::key::F2) {
        TakeRowForEdit(msgGrid.row());
    } else if (keyCode == ui::key::F5) {
        DeleteRow(msgGrid.row());
    } else if (keyCode == Escape) {
        ShowGridHints(false);
        lblNew.setVisible(true);
        FocusOn(txtConsignmentNo);
    }
}

void ManifestScanFrame::TakeRowForEdit(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    edited_ = line;
    txtConsignmentNo.setText(line->origin + Trim(msgGrid.textMatrix(row, ConNo)));
    txtWeight.setText(FormatWeight(LeadingNumber(msgGrid.textMatrix(row, Weight))));
    const std::string remarks = msgGrid.textMatrix(row, Remarks);
    if (!settings_.blankRemarkKeepsList || !Trim(remarks).empty())
        SelectEqualItem(cboRemarks, remarks);
    SelectEqualItem(cboStatus, msgGrid.textMatrix(row, Status));
    TakeOwnColumns(row);
    ShowGridHints(false);
    lblNew.setVisible(true);
    FocusOn(txtConsignmentNo);
}

void ManifestScanFrame::EndEditAfterDelete(const LineRef&) { ClearEditState(); }

void ManifestScanFrame::DeleteRow(int row) {
    const auto line = RowLine(row);
    if (!line)
        return;
    if (app().msgBox("Are u Sure to Delete this Record", ui::MsgIcon::Question, gCompanyName, ui::MsgButtons::YesNo,
                     2) != ui::MsgResult::Yes) {
        ShowGridHints(false);
        return;
    }
    if (!DeleteListedLine(*line))
        SayLineChanged();
    EndEditAfterDelete(*line);
    ShowAfterDelete();
    ShowGridHints(false);
    FocusOn(txtConsignmentNo);
    lblNew.setVisible(true);
}

bool ManifestScanFrame::DeleteListedLine(const LineRef& line) {
    return DeleteLine(*gMainConnection, settings_.kind, line, settings_.entryType);
}

void ManifestScanFrame::ShowAfterDelete() {
    if (chkGrid.checked())
        LoadManifestEntryGrid();
    if (listedLineCount_ > 0) {
        msgGrid.setRow(listedLineCount_);
        msgGrid.setTopRow(listedLineCount_);
    }
    lblSerialNoValue.setCaption(std::to_string(listedLineCount_));
}

} // namespace despatchly::manifests
