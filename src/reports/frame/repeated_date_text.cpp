#include "reports/frame/repeated_date_text.h"

#include "reports/frame/report_screen.h"

namespace despatchly::reports {

const std::string& RepeatedDateText::operator()(const db::Value& value) {
    if (last_ != value) {
        text_ = DateText(value, format_);
        last_ = value;
    }
    return text_;
}

} // namespace despatchly::reports
