#include "reports/frame/page_range.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <string>
#include <string_view>
#include <utility>

#include "common/focus_colors.h"
#include "common/key_filters.h"
#include "platform/ui/keys.h"

namespace despatchly::reports {

namespace {

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The box's trimmed digits as a number; one too long for a number counts as
// the largest, beyond any limit.
long long valueOf(const ui::TextBox& box) {
    const std::string_view digits = trimmed(box.text());
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error == std::errc::result_out_of_range) return LLONG_MAX;
    return error == std::errc{} && end == digits.data() + digits.size() ? value : 0;
}

} // namespace

PageRangeBoxes::PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print)
    : PageRangeBoxes(app, start, end, print, PageRangeWording{}) {}

PageRangeBoxes::PageRangeBoxes(ui::Application& app, ui::TextBox& start, ui::TextBox& end, ui::CommandButton& print,
                               PageRangeWording wording)
    : app_(app),
      start_(start),
      end_(end),
      print_(print),
      wording_(std::move(wording)) {
    for (ui::TextBox* box : {&start_, &end_}) {
        box->onGotFocus = [box] { common::HighlightTextGreen(*box); };
        box->onLostFocus = [box] { common::UnhighlightTextWhite(*box); };
        box->onKeyPress = [this, box](int& keyAscii) { keyPress(*box, keyAscii); };
    }
    end_.onKeyDown = [this](int& keyCode, int) {
        if (keyCode == ui::key::Up) start_.setFocus();
    };
}

void PageRangeBoxes::open(int limit) {
    limit_ = limit;
    print_.setEnabled(false);
    start_.setText("");
    end_.setText("");
    start_.setFocus();
}

void PageRangeBoxes::keyPress(ui::TextBox& box, int& keyAscii) {
    if (!common::FilterDigitKey(keyAscii)) {
        keyAscii = 0;
        return;
    }
    if (keyAscii != ui::key::Return) return;
    if (trimmed(box.text()).empty()) {
        const std::optional<PageBoxMessage>& blank = &box == &start_ ? wording_.startBlank : wording_.endBlank;
        if (blank) refuse(box, *blank);
        return;
    }
    if (&box == &start_)
        startEntered();
    else
        endEntered();
}

const PageBoxMessage* PageRangeBoxes::startFault() const {
    const long long start = valueOf(start_);
    if (start <= 0) return &wording_.startBelowOne;
    if (start > limit_) return &wording_.startPastLimit;
    return nullptr;
}

const PageBoxMessage* PageRangeBoxes::endFault() const {
    const long long end = valueOf(end_);
    if (end <= 0) return &wording_.endBelowOne;
    if (valueOf(start_) > end) return &wording_.endBeforeStart;
    if (end > limit_) return &wording_.endPastLimit;
    return nullptr;
}

void PageRangeBoxes::refuse(ui::TextBox& box, const PageBoxMessage& message) {
    app_.msgBox(message.text, message.icon, wording_.title);
    if (message.empties) box.setText("");
    box.setFocus();
}

void PageRangeBoxes::startEntered() {
    if (const PageBoxMessage* fault = startFault()) return refuse(start_, *fault);
    end_.setText(std::to_string(limit_));
    end_.setFocus();
}

void PageRangeBoxes::endEntered() {
    if (const PageBoxMessage* fault = endFault()) return refuse(end_, *fault);
    print_.setEnabled(true);
    print_.setFocus();
}

std::optional<printing::PageRange> PageRangeBoxes::range() {
    if (const PageBoxMessage* fault = startFault()) {
        refuse(start_, *fault);
        return std::nullopt;
    }
    if (const PageBoxMessage* fault = endFault()) {
        refuse(end_, *fault);
        return std::nullopt;
    }
    return printing::PageRange{static_cast<int>(valueOf(start_)), static_cast<int>(valueOf(end_))};
}

} // namespace despatchly::reports
