#include "runsheet/maintenance/field_keys.h"

#include "runsheet/maintenance/saved_line_checks.h"

namespace despatchly::runsheet {

std::function<bool(int&)> EscapeTo(std::function<void()> leave) {
    return [leave = std::move(leave)](int& key) {
        if (key != ui::key::Escape)
            return false;
        key = 0;
        leave();
        return true;
    };
}

std::function<void(int&, int)> EnterOrEscape(std::function<bool(int&)> escape, std::function<void()> take) {
    return [escape = std::move(escape), take = std::move(take)](int& key, int) {
        if (escape(key) || key != ui::key::Return)
            return;
        key = 0;
        take();
    };
}

void WireConsignmentBox(ui::TextBox& box, std::function<void()> take) {
    box.onKeyPress = [take = std::move(take)](int& key) {
        FilterConsignmentKey(key);
        if (key != ui::ascii::Return)
            return;
        key = 0;
        take();
    };
}

} // namespace despatchly::runsheet
