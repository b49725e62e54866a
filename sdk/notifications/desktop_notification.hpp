#pragma once

#include <string>

namespace zv::notifications {

// Shows a notification on the desktop with notify-send, when it is installed.
// It is started without a shell and its arguments end the option list, so the
// texts are shown as they are, whatever they hold.
void ShowOnDesktop(const std::string& title, const std::string& text);

}  // namespace zv::notifications
