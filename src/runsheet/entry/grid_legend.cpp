#include "runsheet/entry/grid_legend.h"

#include "runsheet/entry/entry_boxes.h"

namespace despatchly::runsheet {

GridLegend::GridLegend(ui::Frame& frame, ui::Label& select, ui::Label& edit, ui::Label& remove, ui::Label& escape)
    : frame_(frame), select_(select), edit_(edit), remove_(remove), escape_(escape) {
    select_.setCaption("F1 - Select Grid");
    edit_.setCaption("F2 - Edit");
    remove_.setCaption("F5 - Delete");
    escape_.setCaption("Esc - Cancel");
    for (ui::Label* hint : {&select_, &edit_, &remove_})
        hint->setContainer(&frame_);
}

void GridLegend::Formatted() {
    frame_.setVisible(true);
    ShowGridKeys(false);
}

void GridLegend::ShowEntry() {
    select_.setVisible(true);
    ShowGridKeys(false);
}

void GridLegend::ShowGrid() {
    select_.setVisible(false);
    ShowGridKeys(true);
}

void GridLegend::ShowGridKeys(bool on) {
    for (ui::Label* hint : {&edit_, &remove_, &escape_})
        hint->setVisible(on);
}

void WireGridKeys(ui::FlexGrid& grid, ui::TextBox& scanBox, GridLegend& legend, std::function<void()> edit,
                  std::function<void()> remove) {
    grid.onKeyDown = [&grid, &scanBox, &legend, edit = std::move(edit), remove = std::move(remove)](int& key, int) {
        if (key == ui::key::F2) {
            key = 0;
            edit();
        } else if (key == ui::key::F5) {
            key = 0;
            remove();
        } else if (key == ui::key::Escape) {
            key = 0;
            scanBox.setText("");
            FocusIfPossible(scanBox);
            legend.ShowEntry();
        }
    };
}

} // namespace despatchly::runsheet
