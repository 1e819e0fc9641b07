#include "grid/window_subclass.h"

#include <cstdio>

namespace despatchly::grid {

namespace {

bool InTable(const std::array<int, MSG_ENTRIES + 1>& table, int msg) {
    const int count = table[0];
    if (count == 0) return false;
    if (count == ALL_MESSAGES) return true;
    for (int i = 1; i <= count; ++i)
        if (table[static_cast<std::size_t>(i)] == msg) return true;
    return false;
}

std::string Hex(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%X", static_cast<unsigned>(value));
    return text;
}

} // namespace

WindowSubclasser::~WindowSubclasser() {
    // Windows outliving their subclasser get their own procedure back at once.
    if (!registry_) return;
    for (auto& [key, record] : *registry_) {
        if (!record->live) continue;
        record->live = false;
        if (auto* window = ui::OwnerDrawnControl::fromHandle(record->hWnd)) window->setWindowProc(record->previous);
    }
}

std::intptr_t WindowSubclasser::Route(const std::shared_ptr<SubclassRecord>& record, int msg, std::intptr_t wParam,
                                      std::intptr_t lParam) {
    SubclassRecord& r = *record;
    bool handled = false;
    std::intptr_t result = 0;
    if (InTable(r.before, msg) && r.callback) {
        r.callback(true, handled, result, r.hWnd, msg, wParam, lParam, r.userValue);
        if (handled) return result;
    }
    ++r.nesting;
    result = r.previous(msg, wParam, lParam);
    --r.nesting;
    if (r.nesting == 0 && r.stop && r.live) {
        r.live = false;
        if (auto* window = ui::OwnerDrawnControl::fromHandle(r.hWnd)) window->setWindowProc(r.previous);
        return result;
    }
    if (r.live && InTable(r.after, msg) && r.callback)
        r.callback(false, handled, result, r.hWnd, msg, wParam, lParam, r.userValue);
    return result;
}

bool WindowSubclasser::sc_Subclass(int hWnd, std::intptr_t lParamUser, SubclassCallback callback) {
    constexpr std::string_view routine = "sc_Subclass";
    ui::OwnerDrawnControl* window = ui::OwnerDrawnControl::fromHandle(hWnd);
    if (!window) {
        report_(routine, "Invalid window handle");
        return false;
    }
    if (!callback) {
        report_(routine, "Callback method not found");
        return false;
    }
    if (!registry_) registry_ = std::make_unique<Registry>();
    auto record = std::make_shared<SubclassRecord>();
    if (!registry_->emplace(Key(hWnd), record).second) {
        report_(routine, "Window handle is already subclassed");
        return false;
    }
    record->hWnd = hWnd;
    record->callback = std::move(callback);
    record->userValue = lParamUser;
    record->previous = window->setWindowProc([record](int msg, std::intptr_t wParam, std::intptr_t lParam) {
        return Route(record, msg, wParam, lParam);
    });
    current_ = record.get();
    return true;
}

SubclassRecord* WindowSubclasser::zMap_hWnd(int hWnd) {
    constexpr std::string_view routine = "zMap_hWnd";
    if (!registry_) {
        report_(routine, "Subclassing hasn't been started");
        return nullptr;
    }
    const auto it = registry_->find(Key(hWnd));
    if (it == registry_->end()) {
        report_(routine, "Window handle isn't subclassed");
        return nullptr;
    }
    current_ = it->second.get();
    return current_;
}

SubclassRecord* WindowSubclasser::LiveRecord(int hWnd) {
    SubclassRecord* record = zMap_hWnd(hWnd);
    return record && record->live ? record : nullptr;
}

void WindowSubclasser::sc_UnSubclass(int hWnd) {
    if (!registry_) {
        report_("sc_UnSubclass", "Window handle isn't subclassed");
        return;
    }
    if (SubclassRecord* record = LiveRecord(hWnd)) {
        record->stop = true;
        zDelMsg(ALL_MESSAGES, MsgTable::Before);
        zDelMsg(ALL_MESSAGES, MsgTable::After);
    }
    registry_->erase(Key(hWnd));
}

void WindowSubclasser::sc_UnSubclassAll() {
    if (!registry_) return;
    std::vector<int> windows;
    for (auto it = registry_->rbegin(); it != registry_->rend(); ++it)
        if (it->second->live) windows.push_back(it->second->hWnd);
    for (const int hWnd : windows) sc_UnSubclass(hWnd);
    registry_.reset();
    current_ = nullptr;
}

void WindowSubclasser::sc_WatchMsg(int hWnd, int uMsg, int when) {
    if (!LiveRecord(hWnd)) return;
    if (when & msg_timing::Before) zAddMsg(uMsg, MsgTable::Before);
    if (when & msg_timing::After) zAddMsg(uMsg, MsgTable::After);
}

void WindowSubclasser::sc_UnwatchMsg(int hWnd, int uMsg, int when) {
    if (!LiveRecord(hWnd)) return;
    if (when & msg_timing::Before) zDelMsg(uMsg, MsgTable::Before);
    if (when & msg_timing::After) zDelMsg(uMsg, MsgTable::After);
}

std::intptr_t WindowSubclasser::sc_CallPrevProc(int hWnd, int uMsg, std::intptr_t wParam, std::intptr_t lParam) {
    SubclassRecord* record = LiveRecord(hWnd);
    return record ? record->previous(uMsg, wParam, lParam) : 0;
}

std::intptr_t WindowSubclasser::sc_UserParam(int hWnd) {
    SubclassRecord* record = LiveRecord(hWnd);
    return record ? record->userValue : 0;
}

void WindowSubclasser::sc_UserParam(int hWnd, std::intptr_t value) {
    if (SubclassRecord* record = LiveRecord(hWnd)) record->userValue = value;
}

void WindowSubclasser::zAddMsg(int uMsg, MsgTable which) {
    if (!current_) return;
    auto& table = which == MsgTable::Before ? current_->before : current_->after;
    if (uMsg == ALL_MESSAGES) {
        table[0] = ALL_MESSAGES;
        return;
    }
    if (table[0] >= MSG_ENTRIES) {
        report_("zAddMsg", "Message table overflow. Either increase the value of Const MSG_ENTRIES or use "
                           "ALL_MESSAGES instead of specific message values");
        return;
    }
    const int count = table[0] == ALL_MESSAGES ? 0 : table[0];
    for (int i = 1; i <= count; ++i) {
        int& entry = table[static_cast<std::size_t>(i)];
        if (entry == 0) {
            entry = uMsg;
            return;
        }
        if (entry == uMsg) return;
    }
    table[static_cast<std::size_t>(count + 1)] = uMsg;
    table[0] = count + 1;
}

void WindowSubclasser::zDelMsg(int uMsg, MsgTable which) {
    if (!current_) return;
    auto& table = which == MsgTable::Before ? current_->before : current_->after;
    if (uMsg == ALL_MESSAGES) {
        table[0] = 0;
        return;
    }
    for (int i = 1; i <= table[0]; ++i) {
        int& entry = table[static_cast<std::size_t>(i)];
        if (entry == uMsg) {
            entry = 0;
            return;
        }
    }
    report_("zDelMsg", "Message &H" + Hex(uMsg) + " not found in table");
}

} // namespace despatchly::grid
