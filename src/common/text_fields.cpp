#include "common/text_fields.h"

#include "common/shared_state.h"
#include "platform/ui/text_box.h"

namespace despatchly::common {

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

bool SplitAtApostrophe(const ui::TextBox& box) {
    const std::string text = Trim(box.text());
    const auto at = text.find('\'');
    if (at == std::string::npos) return false;
    gTextBeforeApostrophe = Trim(std::string_view(text).substr(0, at));
    gTextAfterApostrophe = Trim(std::string_view(text).substr(at + 1));
    return true;
}

int FindFirstDigit(int start, std::string_view text) {
    for (std::size_t i = start < 1 ? 0 : static_cast<std::size_t>(start - 1); i < text.size(); ++i)
        if (text[i] >= '0' && text[i] <= '9') return static_cast<int>(i) + 1;
    return 0;
}

} // namespace despatchly::common
