#include "platform/ui/services.h"

#include <algorithm>
#include <array>

#include <unistd.h>

namespace despatchly::ui {

std::vector<MsgResult> buttonsOf(MsgButtons buttons) {
    switch (buttons) {
    case MsgButtons::Ok: return {MsgResult::Ok};
    case MsgButtons::OkCancel: return {MsgResult::Ok, MsgResult::Cancel};
    case MsgButtons::AbortRetryIgnore: return {MsgResult::Abort, MsgResult::Retry, MsgResult::Ignore};
    case MsgButtons::YesNoCancel: return {MsgResult::Yes, MsgResult::No, MsgResult::Cancel};
    case MsgButtons::YesNo: return {MsgResult::Yes, MsgResult::No};
    case MsgButtons::RetryCancel: return {MsgResult::Retry, MsgResult::Cancel};
    }
    return {MsgResult::Ok};
}

MsgResult defaultResult(const MessageBox& box) {
    const auto all = buttonsOf(box.buttons);
    const auto index = std::clamp(box.defaultButton, 1, static_cast<int>(all.size())) - 1;
    return all[static_cast<std::size_t>(index)];
}

std::string hostComputerName() {
    std::array<char, 256> buf{};
    if (gethostname(buf.data(), buf.size() - 1) != 0) return {};
    std::string name(buf.data(), buf.size());
    std::erase(name, '\0');
    return name;
}

} // namespace despatchly::ui
