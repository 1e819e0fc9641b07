#include "runsheet/entry/grid_legend.h"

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

} // namespace despatchly::runsheet
