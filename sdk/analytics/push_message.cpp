#include "sdk/analytics/push_message.hpp"

#include <nlohmann/json.hpp>

namespace zv::analytics {
namespace {

std::string TextMember(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<PushMessage> ParsePushMessage(std::string_view text) {
  if (text.size() > kMaxPushBytes) return std::nullopt;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  PushMessage message;
  if (const auto n = json.find("notification"); n != json.end() && n->is_object()) {
    message.notification =
        PushMessage::Notification{TextMember(*n, "title"), TextMember(*n, "body")};
  }
  message.from = TextMember(json, "from");
  message.link = TextMember(json, "link");
  if (const auto data = json.find("data"); data != json.end() && data->is_object()) {
    for (const auto& [key, value] : data->items())
      if (value.is_string()) message.data.emplace_back(key, value.get<std::string>());
  }
  return message;
}

}  // namespace zv::analytics
