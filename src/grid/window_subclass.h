#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/owner_drawn.h"

namespace despatchly::grid {

// A message table entry meaning every message.
constexpr int ALL_MESSAGES = -1;
// Entries of a message table.
constexpr int MSG_ENTRIES = 32;

// When a watched message reaches its callback: before the previous window
// procedure (1), after it (2) or both (3).
namespace msg_timing {
constexpr int Before = 1;
constexpr int After = 2;
constexpr int Both = 3;
} // namespace msg_timing

// The two message tables of a subclassed window.
enum class MsgTable { Before, After };

// Called for a watched message: before is True in the call before the
// previous procedure; a before-call that sets handled ends the message with
// result. userValue is the window's user value.
using SubclassCallback = std::function<void(bool before, bool& handled, std::intptr_t& result, int hWnd, int msg,
                                            std::intptr_t wParam, std::intptr_t lParam, std::intptr_t& userValue)>;

// One subclassed window: its procedure in front of the window's own, its
// tables (count at 0: 0 none, -1 every message, else entries in use; 0 in
// an entry marks it free) and its stop state.
struct SubclassRecord {
    int nesting = 0;    // calls of the previous procedure in progress
    bool stop = false;  // the record removes itself at the next message
    bool live = true;   // false once it has removed itself
    int hWnd = 0;
    SubclassCallback callback;
    ui::OwnerDrawnControl::WindowProc previous;
    std::array<int, MSG_ENTRIES + 1> before{};
    std::array<int, MSG_ENTRIES + 1> after{};
    std::intptr_t userValue = 0;
};

// Routes the messages of owner-drawn windows to callbacks before and after
// their own handling. Every refusal is reported through `report` with the
// routine's name; the registry (key "h" and the handle) lives from the first
// sc_Subclass to sc_UnSubclassAll.
class WindowSubclasser {
public:
    using Reporter = std::function<void(std::string_view routine, std::string_view message)>;

    explicit WindowSubclasser(Reporter report) : report_(std::move(report)) {}
    ~WindowSubclasser();
    WindowSubclasser(const WindowSubclasser&) = delete;
    WindowSubclasser& operator=(const WindowSubclasser&) = delete;

    bool sc_Subclass(int hWnd, std::intptr_t lParamUser, SubclassCallback callback);
    void sc_UnSubclass(int hWnd);
    void sc_UnSubclassAll();
    void sc_WatchMsg(int hWnd, int uMsg, int when);
    void sc_UnwatchMsg(int hWnd, int uMsg, int when);
    std::intptr_t sc_CallPrevProc(int hWnd, int uMsg, std::intptr_t wParam, std::intptr_t lParam);
    std::intptr_t sc_UserParam(int hWnd);
    void sc_UserParam(int hWnd, std::intptr_t value);

    // The window's record, which becomes the current one; none (reported)
    // without a registry or for a window not registered.
    SubclassRecord* zMap_hWnd(int hWnd);
    void zAddMsg(int uMsg, MsgTable table);
    void zDelMsg(int uMsg, MsgTable table);

    bool HasRegistry() const { return registry_ != nullptr; }
    // The current record (the one last looked up or made).
    SubclassRecord* Current() const { return current_; }

private:
    using Registry = std::map<std::string, std::shared_ptr<SubclassRecord>>;
    static std::string Key(int hWnd) { return "h" + std::to_string(hWnd); }
    static std::intptr_t Route(const std::shared_ptr<SubclassRecord>& record, int msg, std::intptr_t wParam,
                               std::intptr_t lParam);
    // The live record of a window, looked up quietly or with the report.
    SubclassRecord* LiveRecord(int hWnd);

    Reporter report_;
    std::unique_ptr<Registry> registry_;
    SubclassRecord* current_ = nullptr;
};

} // namespace despatchly::grid
