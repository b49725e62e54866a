/*
 * Converts a LevelInfo to and from its JSON text. ParseLevelInfo checks the format mark first,
 * then the level records, then the two message lists, and gives up with a log line at the first
 * thing that does not fit. WriteLevelInfo produces the same keys and the same format mark, so the
 * two functions must be changed together.
 */
#include "gameplay/level_info.hpp"

#include <spdlog/spdlog.h>

#include <nlohmann/json.hpp>

namespace zv {

namespace {

constexpr const char* kFormat = "zorvane-level-info/1";

// Entries read before a bad one stay in out, so the caller has to discard the result on false. An
// empty array is accepted.
bool ReadStrings(const nlohmann::json& j, const char* key, std::vector<std::string>& out) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_array()) return false;
  for (const auto& item : *it) {
    if (!item.is_string()) return false;
    out.push_back(item.get<std::string>());
  }
  return true;
}

bool ReadRecord(const nlohmann::json& j, LevelRecord& out) {
  if (!j.is_object()) return false;
  // Pairs each JSON key with the member it fills, so one loop can check and copy all four.
  const std::pair<const char*, std::string*> fields[] = {{"levelNo", &out.levelNo},
                                                         {"hint", &out.hint},
                                                         {"answer", &out.answer},
                                                         {"message", &out.message}};
  for (const auto& [key, target] : fields) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_string()) return false;
    *target = it->get<std::string>();
  }
  return true;
}

}  // namespace

std::optional<LevelInfo> ParseLevelInfo(std::string_view json, const std::string& origin) {
  // With exceptions off, malformed text comes back as a discarded value, which the next test
  // catches.
  const nlohmann::json j = nlohmann::json::parse(json, nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded() || !j.is_object()) {
    spdlog::error("level texts: {} is not a JSON object", origin);
    return std::nullopt;
  }
  const auto format = j.find("format");
  // The mark must match exactly; a missing mark or one that is not a string is refused as well.
  if (format == j.end() || *format != kFormat) {
    spdlog::error("level texts: {} is not a level-info set of format {}", origin, kFormat);
    return std::nullopt;
  }
  LevelInfo info;
  const auto levels = j.find("allLevels");
  if (levels == j.end() || !levels->is_array()) {
    spdlog::error("level texts: {} has no list allLevels", origin);
    return std::nullopt;
  }
  for (const auto& level : *levels) {
    LevelRecord record;
    // One bad record rejects the whole set, so the list never comes back with a level missing from
    // the middle.
    if (!ReadRecord(level, record)) {
      spdlog::error("level texts: {} has a level record without four text fields", origin);
      return std::nullopt;
    }
    info.allLevels.push_back(std::move(record));
  }
  if (!ReadStrings(j, "withHintMessages", info.withHintMessages) ||
      !ReadStrings(j, "withoutHintMessages", info.withoutHintMessages)) {
    spdlog::error("level texts: {} lacks a list of text messages", origin);
    return std::nullopt;
  }
  return info;
}

std::string WriteLevelInfo(const LevelInfo& info) {
  // The ordered type writes keys in the order they are added here; the plain json type would sort
  // them.
  nlohmann::ordered_json j;
  j["format"] = kFormat;
  j["allLevels"] = nlohmann::ordered_json::array();
  for (const LevelRecord& r : info.allLevels) {
    j["allLevels"].push_back(
        {{"levelNo", r.levelNo}, {"hint", r.hint}, {"answer", r.answer}, {"message", r.message}});
  }
  j["withHintMessages"] = info.withHintMessages;
  j["withoutHintMessages"] = info.withoutHintMessages;
  // Replacing bad UTF-8 keeps the writer from throwing; the authoring step has
  // already refused such sources.
  return j.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

}  // namespace zv
