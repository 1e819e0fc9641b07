#include "runsheet/maintenance/line_pick.h"

#include <chrono>

namespace despatchly::runsheet {

void LayOutLinePick(ui::Label& heading, const std::string& caption, int width, ui::DatePicker& date,
                    ui::ComboBox& loads) {
    heading.setCaption(caption);
    heading.setFontBold(true);
    heading.move(240, 120, width, 375);
    date.setFormat(ui::DateFormat::Custom);
    date.setCustomFormat("dd-MMM-yyyy");
    loads.setStyle(ui::ComboStyle::DropDownList);
}

void ShowToday(ui::Application& app, ui::DatePicker& date) {
    date.setValue(std::chrono::local_seconds{std::chrono::floor<std::chrono::days>(app.clock().now())});
}

void ListLoads(ui::ComboBox& box, const std::vector<std::string>& loads) {
    box.clear();
    for (const std::string& load : loads)
        box.addItem(load);
    box.setFocus();
}

} // namespace despatchly::runsheet
