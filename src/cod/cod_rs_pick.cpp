// The COD run sheet screen's line list after the edit grid, and its pick
// frame: the day's COD consignments of the branch's local manifest, each
// picked one entered as if scanned.

#include "cod/frm_cod_rs.h"

#include "common/shared_state.h"
#include "runsheet/entry/box_values.h"
#include "platform/sys/utf8.h"
#include "printing/text_print.h"

namespace despatchly::cod {

using namespace runsheet;
using common::gMainConnection;
using ui::ascii::Escape;
using ui::ascii::Return;

namespace {

// The local manifest's COD lines of the day and branch, with the COD
// master's consignee; a consignment delivered on a run sheet of the day, or
// still open on one, is left out; consignments without a name come last.
constexpr std::string_view kPickable =
    "SELECT DISTINCT l.Origin || CAST(l.ConsignmentNo AS TEXT) AS Code, COALESCE(c.CONSIGNEE_NAME, '') AS Consignee, "
    "c.CONS_VALUE "
    "FROM Run_LocalManifest l LEFT JOIN VERURORAZIRIRE..TBL_PRO_COD_MASTER c "
    "ON c.CONSIGNMENT_NO = l.Origin || CAST(l.ConsignmentNo AS TEXT) "
    "WHERE l.ManifestDate = ? AND (l.Origin = 'COD' OR l.REMARKS = 'COD') AND l.BRANCHCODE = ? "
    "AND NOT EXISTS (SELECT 1 FROM RunsheetDetails d WHERE d.RunsheetDate = ? AND d.ConsignmentNo = l.ConsignmentNo "
    "AND (d.ReasonCode = 'DE' OR d.ReasonCode IS NULL)) "
    "ORDER BY Consignee DESC, Code";

constexpr std::size_t kPickCodeWidth = 15;
constexpr std::size_t kPickConsigneeWidth = 35;

} // namespace

// The count and the list show what is stored now; without lines the list
// keeps what it showed.
void frmCOD_RS::ShowStoredLines() {
    const std::vector<PendingLine> lines = ReadPendingLines(*gMainConnection, Owner());
    documentCount_ = static_cast<int>(lines.size());
    lblNoOfDocumentsValue.setCaption(std::to_string(documentCount_));
    if (!lines.empty()) {
        blnGridRefilled = true;
        ShowPendingLines(lines);
    }
}

void frmCOD_RS::EditorClosed() {
    ShowStoredLines();
    txtConsignmentNo.setText("");
    Focus(txtConsignmentNo);
}

void frmCOD_RS::LayOutPickFrame() {
    fraConNo.move(7200, 3000, 6600, 4200);
    fraConNo.setCaption("");
    for (ui::Control* control : std::initializer_list<ui::Control*>{&lstConNo, &chkSelect, &cmdPrint, &cmdfraCancel})
        control->setContainer(&fraConNo);
    chkSelect.setCaption("Select All");
    chkSelect.move(120, 240, 1800, 300);
    lstConNo.setFontName("Courier New");
    lstConNo.setMultiSelect(ui::MultiSelect::Simple);
    lstConNo.move(120, 600, 6360, 2880);
    cmdPrint.setCaption("RS Prepare");
    cmdPrint.move(3480, 3600, 1500, 420);
    cmdfraCancel.setCaption("&Cancel");
    cmdfraCancel.move(5100, 3600, 1380, 420);
}

void frmCOD_RS::WirePickFrame() {
    cmdSelect.onClick = [this] { ShowPickList(); };
    chkSelect.onClick = [this] {
        for (int item = 0; item < lstConNo.listCount(); ++item)
            lstConNo.setSelected(item, chkSelect.checked());
    };
    chkSelect.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            Focus(lstConNo);
        } else if (key == Escape) {
            key = 0;
            Focus(cmdfraCancel);
        }
    };
    lstConNo.onKeyPress = [this](int& key) {
        if (key == Return) {
            key = 0;
            cmdPrint.setEnabled(true);
            Focus(cmdPrint);
        } else if (key == Escape) {
            key = 0;
            Focus(cmdfraCancel);
        }
    };
    cmdPrint.onClick = [this] { PrepareRunsheets(); };
    cmdfraCancel.onClick = [this] { ClosePickFrame(); };
}

void frmCOD_RS::ShowPickList() {
    fraConNo.setVisible(true);
    lstConNo.clear();
    chkSelect.setChecked(false);
    const db::DateTime day = runsheetDate_.dateOnly();
    for (db::Recordset rows = gMainConnection->query(kPickable, {day, TrimBlanks(txtBranch.text()), day});
         !rows.eof(); rows.moveNext())
        lstConNo.addItem(printing::LeftField(rows.field(0).asText(), kPickCodeWidth) + "|" +
                         printing::LeftField(rows.field(1).asText(), kPickConsigneeWidth));
    const bool any = lstConNo.listCount() > 0;
    cmdPrint.setEnabled(any);
    if (any)
        Focus(chkSelect);
}

// Each selected consignment goes through both steps of a scan, in list
// order; one refused is told as a scan's refusal, and the next follows.
void frmCOD_RS::PrepareRunsheets() {
    for (int item = 0; item < lstConNo.listCount(); ++item) {
        if (!lstConNo.selected(item))
            continue;
        lstConNo.setListIndex(item);
        txtConsignmentNo.setText(TrimBlanks(sys::utf8Substr(lstConNo.list(item), 0, kPickCodeWidth)));
        ConsignmentEntered();
        CodAmountEntered();
    }
    ClosePickFrame();
}

void frmCOD_RS::ClosePickFrame() {
    fraConNo.setVisible(false);
    Focus(txtConsignmentNo);
}

} // namespace despatchly::cod
