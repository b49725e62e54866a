#include <spdlog/spdlog.h>

#include "sdk/notifications/desktop_notification.hpp"

namespace zv::notifications {

// A page has no notify-send; the browser's notifications would need a
// permission prompt the phone game never shows. The reminder is in the log.
void ShowOnDesktop(const std::string& title, const std::string& text) {
  spdlog::debug("notifications: not shown in the browser: {}: {}", title, text);
}

}  // namespace zv::notifications
