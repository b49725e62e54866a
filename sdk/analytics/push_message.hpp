#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zv::analytics {

// A push message as the messaging service hands it to the app. Everything in
// it comes from outside and is only ever logged and compared, never run or
// used to name a file.
struct PushMessage {
  struct Notification {
    std::string title, body;
  };
  std::optional<Notification> notification;
  std::string from;
  std::string link;
  std::vector<std::pair<std::string, std::string>> data;
};

// The largest message accepted, in bytes; the service's own limit is 4 KiB.
inline constexpr std::size_t kMaxPushBytes = 16 * 1024;

// Reads a message written as a JSON object:
//   {"notification": {"title": "...", "body": "..."}, "from": "...",
//    "link": "...", "data": {"key": "value", ...}}
// Every member may be left out. Data values are text; a number, flag or null
// given as a value is kept as its JSON text, an array or object as no text, so
// that its key still counts. Anything that is not such an object, or is too large, gives
// nullopt. Members of the wrong kind, which are left out of the message, and
// data values that are not a single value are described in `problems`.
std::optional<PushMessage> ParsePushMessage(std::string_view text,
                                            std::vector<std::string>* problems = nullptr);

}  // namespace zv::analytics
