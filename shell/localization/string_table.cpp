#include "shell/localization/string_table.hpp"

#include <spdlog/spdlog.h>

namespace zv {

bool StringTable::Parse(std::string_view xml, const std::string& origin) {
  Clear();
  const pugi::xml_parse_result parsed = doc_.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    spdlog::error("localization: {} is not well-formed XML: {} at byte {}", origin,
                  parsed.description(), parsed.offset);
    doc_.reset();
    return false;
  }
  root_ = doc_.child("Resources");
  if (!root_) {
    spdlog::error("localization: {} has no Resources root", origin);
    doc_.reset();
    return false;
  }
  return true;
}

std::optional<std::string> StringTable::Find(const std::string& tag) const {
  if (!root_) return std::nullopt;
  // The tag travels as a variable, never spliced into the query, so quotes or
  // brackets in a tag cannot change what is selected.
  pugi::xpath_variable_set vars;
  vars.set("tag", tag.c_str());
  static const char* const kQuery = ".//string[@name = $tag][1]";
  const pugi::xpath_query query(kQuery, &vars);
  const pugi::xpath_node hit = query.evaluate_node(root_);
  if (!hit) return std::nullopt;
  const pugi::xml_attribute text = hit.node().attribute("text");
  if (!text) return std::nullopt;
  return std::string(text.value());
}

}  // namespace zv
