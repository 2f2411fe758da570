#pragma once

#include <string>
#include <vector>

namespace velkaro::toolkit {

// Message box styles and answers, with the values the program's procedures use.
namespace mb {
inline constexpr int OKOnly = 0;
inline constexpr int YesNo = 4;
inline constexpr int Critical = 16;
inline constexpr int DefaultButton2 = 256;

inline constexpr int OK = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace mb

enum class MessageButtons { OK, YesNo };
enum class MessageIcon { None, Critical };

// One message box as it was put to the user, and the answer it got.
struct MessageBoxRecord {
    std::vector<std::string> lines;  // the prompt split at CR LF
    std::string title;               // the box's own title, or the application's
    MessageButtons buttons = MessageButtons::OK;
    MessageIcon icon = MessageIcon::None;
    bool noIsDefault = false;
    int answer = mb::OK;

    std::string prompt() const;  // the lines joined by CR LF
};

// Puts a message box to the user and returns the answer (1, 6 or 7). The window, the scenario
// runner and the tests each supply one.
class MessagePresenter {
  public:
    virtual ~MessagePresenter() = default;
    virtual int present(const MessageBoxRecord& box) = 0;
};

// Answers OK to every box and No to every question; keeps nothing.
class DefaultPresenter : public MessagePresenter {
  public:
    int present(const MessageBoxRecord& box) override {
        return box.buttons == MessageButtons::YesNo ? mb::No : mb::OK;
    }
};

}  // namespace velkaro::toolkit
