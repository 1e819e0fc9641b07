#pragma once

// Where the two return POD entry screens put their controls: the header's
// labelled rows down the left and the row of buttons along the bottom.

#include "platform/ui/ui.h"

#include <initializer_list>

namespace despatchly::pod {

// The header's rows from the top of the screen down, each caption in its
// label at the left and its field beside it.
class HeaderRows {
public:
    HeaderRows(int fieldLeft, int labelWidth) : fieldLeft_(fieldLeft), labelWidth_(labelWidth) {}

    static constexpr int kLabelLeft = 300;
    static constexpr int kBoxHeight = 330;
    static constexpr int kRowHeight = 420;

    // The label with its caption and the field `width` wide, then the next
    // row's top.
    void Row(ui::Label& label, const char* caption, ui::Control& field, int width);
    // The pick list that drops from the field of the row above.
    void DropList(ui::ListBox& list, int width);
    // The space between the header and the scan.
    void Gap() { top_ += 120; }
    // The message line under the last row.
    void MessageLine(ui::Label& message, int width);

    int FieldLeft() const { return fieldLeft_; }
    // The top of the next row.
    int Top() const { return top_; }

private:
    int fieldLeft_;
    int labelWidth_;
    int top_ = 300;
};

// The rows both screens' headers have, in the same order: the branch with
// its pick list, who scanned or manifested the DRS, the staff name, the
// delivery area with its pick list, the total docs. and the run sheet
// number. The branch and area boxes are `nameWidth` wide.
template <class Screen>
void PlaceBranchToRunsheetRows(HeaderRows& rows, Screen& screen, const char* manifestBy, const char* area,
                               int nameWidth) {
    rows.Row(screen.lblBranch, "Branch Name", screen.txtBranchCode, nameWidth);
    rows.DropList(screen.lstBranchCode, 5000);
    rows.Row(screen.lblManifestBy, manifestBy, screen.txtManifestBy, 1800);
    rows.Row(screen.lblStaff, "Staff Name", screen.txtStaffName, 2400);
    rows.Row(screen.lblArea, area, screen.txtAreaCode, nameWidth);
    rows.DropList(screen.lstAreaCode, 5000);
    rows.Row(screen.lblTotal, "Total Docs.", screen.txtTotalDocs, 700);
    rows.Row(screen.lblRunSheet, "RunSheet No", screen.txtRunSheetNo, 1500);
}

struct ButtonCaption {
    ui::CommandButton* button;
    const char* caption;
    int width;
};

// The buttons left to right from the header's label edge, 120 apart.
void PlaceButtons(int top, std::initializer_list<ButtonCaption> buttons);

} // namespace despatchly::pod
