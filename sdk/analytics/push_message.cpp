#include "sdk/analytics/push_message.hpp"

#include <nlohmann/json.hpp>

namespace zv::analytics {
namespace {

std::string TextMember(const nlohmann::json& object, const char* name,
                       std::vector<std::string>& problems) {
  const auto it = object.find(name);
  if (it == object.end()) return {};
  if (it->is_string()) return it->get<std::string>();
  problems.push_back(std::string("\"") + name + "\" is not text");
  return {};
}

// The service sends data values as text, but a sender may well write a number
// or a flag; its JSON text stands in for it, so the key still counts. An array
// or object keeps its key with no text: only its presence is of any use.
std::string DataValue(const nlohmann::json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_primitive()) return {};
  return value.dump();
}

}  // namespace

std::optional<PushMessage> ParsePushMessage(std::string_view text,
                                            std::vector<std::string>* problems) {
  if (text.size() > kMaxPushBytes) return std::nullopt;
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) return std::nullopt;
  std::vector<std::string> found;
  PushMessage message;
  if (const auto n = json.find("notification"); n != json.end()) {
    if (n->is_object()) {
      message.notification =
          PushMessage::Notification{TextMember(*n, "title", found), TextMember(*n, "body", found)};
    } else {
      found.emplace_back("\"notification\" is not an object");
    }
  }
  message.from = TextMember(json, "from", found);
  message.link = TextMember(json, "link", found);
  if (const auto data = json.find("data"); data != json.end()) {
    if (data->is_object()) {
      for (const auto& [key, value] : data->items()) {
        if (!value.is_primitive()) found.push_back("data \"" + key + "\" is not a single value");
        message.data.emplace_back(key, DataValue(value));
      }
    } else {
      found.emplace_back("\"data\" is not an object");
    }
  }
  if (problems) *problems = std::move(found);
  return message;
}

}  // namespace zv::analytics
