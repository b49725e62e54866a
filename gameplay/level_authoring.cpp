/*
 * Turns level XML and a plain message file into one LevelInfo. ReadLevelRecords and SplitMessages
 * each check their own text and report trouble under the origin name they are given, and
 * GenerateLevelInfo joins their results. They share no state, and an unusable source gives nullopt
 * instead of a partial set.
 */
#include "gameplay/level_authoring.hpp"

#include <spdlog/spdlog.h>

#include <pugixml.hpp>
#include <sstream>

#include "gameplay/utf8.hpp"

namespace zv {

namespace {

constexpr std::string_view kMarker = "without hint messages added";

// What the node holds, markup included, the way the XML file spells it.
std::string InnerXml(const pugi::xml_node& node) {
  std::ostringstream out;
  for (const pugi::xml_node& child : node.children()) {
    // Raw format adds no indentation or line breaks, so the stored text gains no layout of its
    // own.
    child.print(out, "", pugi::format_raw);
  }
  return out.str();
}

}  // namespace

std::optional<std::vector<LevelRecord>> ReadLevelRecords(std::string_view xml,
                                                         const std::string& origin) {
  if (!IsValidUtf8(xml)) {
    spdlog::error("level authoring: {} is not UTF-8 text", origin);
    return std::nullopt;
  }
  pugi::xml_document doc;
  const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
  if (!parsed) {
    spdlog::error("level authoring: {} is not well-formed XML: {} at byte {}", origin,
                  parsed.description(), parsed.offset);
    return std::nullopt;
  }
  std::vector<LevelRecord> records;
  for (const pugi::xpath_node& hit : doc.select_nodes("//Resources/Level")) {
    std::vector<std::string> fields;
    for (const pugi::xml_node& child : hit.node().children()) {
      // Text between elements and comments are passed over, so they do not shift the four
      // positions.
      if (child.type() != pugi::node_element) continue;
      fields.push_back(InnerXml(child));
      // Further child elements are ignored.
      if (fields.size() == 4) break;
    }
    if (fields.size() < 4) {
      spdlog::warn("level authoring: {} has a Level with {} of its 4 fields at byte {}; skipped",
                   origin, fields.size(), hit.node().offset_debug());
      continue;
    }
    records.push_back({fields[0], fields[1], fields[2], fields[3]});
  }
  return records;
}

std::optional<MessageLists> SplitMessages(std::string_view text, const std::string& origin) {
  if (!IsValidUtf8(text)) {
    spdlog::error("level authoring: {} is not UTF-8 text", origin);
    return std::nullopt;
  }
  MessageLists lists;
  bool afterMarker = false;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    // The first marker line is dropped and switches lists; a later line with the same start is
    // kept as a message.
    if (!afterMarker && line.starts_with(kMarker)) {
      afterMarker = true;
    } else {
      (afterMarker ? lists.withoutHintMessages : lists.withHintMessages).emplace_back(line);
    }
    // For "a\nb\n" start goes 0, 2, 4 and the loop ends at size 4 with two messages. An empty line
    // in the middle does become an empty message.
    start = end + 1;
  }
  return lists;
}

std::optional<LevelInfo> GenerateLevelInfo(std::string_view levelsXml, std::string_view messages,
                                           const std::string& code) {
  auto records = ReadLevelRecords(levelsXml, "HintAnswer-" + code + ".xml");
  auto lists = SplitMessages(messages, "messages-" + code + ".txt");
  // Tested after both sources were read, so faults in both are logged in one run.
  if (!records || !lists) return std::nullopt;
  return LevelInfo{std::move(*records), std::move(lists->withHintMessages),
                   std::move(lists->withoutHintMessages)};
}

}  // namespace zv
