#pragma once

#include <string>
#include <vector>

namespace despatchly::ui {

enum class MsgIcon { None, Critical, Question, Exclamation, Information };

enum class MsgButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };

// The button a message box was closed with, numbered as the original
// platform numbered them.
enum class MsgResult { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBox {
    std::string prompt;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    int defaultButton = 1; // 1 to 3, counted from the left
    std::string title;     // the application title when empty
    bool untitled = false; // an empty title bar, not the application title
};

// The buttons a message box shows, left to right.
std::vector<MsgResult> buttonsOf(MsgButtons buttons);
// The button Enter presses.
MsgResult defaultResult(const MessageBox& box);

struct InputBox {
    std::string prompt;
    std::string title; // the application title when empty
    std::string defaultText;
};

struct FileOpenDialog {
    std::string title;
    // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
    std::string filter;
    std::string initialDir;
};

enum class MousePointer { Default, Hourglass, SizeAll };

// The host name the platform gives this PC, without NUL characters.
std::string hostComputerName();

} // namespace despatchly::ui
