/*
 * Keeps two tables of answer-video links and hands a chosen link to the platform. Awake() turns
 * the JSON in links into the videoLinks map, which CoinCount searches by record number to decide
 * whether to offer a video. fixedLinks stays as JSON and is parsed again at each press of a
 * numbered button. Both kinds of button end in OpenLink().
 */
#include "economy/answer_videos.hpp"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/platform/open_url.hpp"

namespace zv {

Ref<AnswerVideos> AnswerVideos::instance;

namespace {

// The entries of a {"level": "link"} object whose key is a level number.
std::map<int, std::string> ReadTable(const nlohmann::json& table) {
  std::map<int, std::string> out;
  for (const auto& [key, link] : table.items()) {
    int level = 0;
    // from_chars stops at the first character that is no digit, so the end must be checked too:
    // "12" gives 12, while "12a" parses as 12 but is refused because the "a" is left over.
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), level);
    if (ec != std::errc{} || end != key.data() + key.size() || !link.is_string()) {
      spdlog::warn("answer video entry '{}' is not a level number with a link", key);
      continue;
    }
    // Keys such as "7" and "07" give the same number; emplace keeps the one met first.
    out.emplace(level, link.get<std::string>());
  }
  return out;
}

}  // namespace

// A further numbered button needs its own op line here and an entry with the same number in
// fixedLinks.
void AnswerVideos::Describe(FieldSet& f) {
  f.field("links", &AnswerVideos::links)
      .field("fixedLinks", &AnswerVideos::fixedLinks)
      .op("OpenLink", &AnswerVideos::OpenLink)
      .op("OpenLink11", &AnswerVideos::OpenFixedLink<11>)
      .op("OpenLink19", &AnswerVideos::OpenFixedLink<19>)
      .op("OpenLink20", &AnswerVideos::OpenFixedLink<20>)
      .op("OpenLink21", &AnswerVideos::OpenFixedLink<21>)
      .op("OpenLink26", &AnswerVideos::OpenFixedLink<26>)
      .op("OpenLink30", &AnswerVideos::OpenFixedLink<30>)
      .op("OpenLink36", &AnswerVideos::OpenFixedLink<36>)
      .op("OpenLink39", &AnswerVideos::OpenFixedLink<39>)
      .op("OpenLink43", &AnswerVideos::OpenFixedLink<43>)
      .op("OpenLink46", &AnswerVideos::OpenFixedLink<46>)
      .op("OpenLink52", &AnswerVideos::OpenFixedLink<52>)
      .op("OpenLink67", &AnswerVideos::OpenFixedLink<67>)
      .op("OpenLink70", &AnswerVideos::OpenFixedLink<70>)
      .op("OpenLink87", &AnswerVideos::OpenFixedLink<87>);
}

// Built on creation rather than at the first frame, so that a panel made in the
// same frame already finds the table.
void AnswerVideos::Awake() {
  instance = this;
  videoLinks = ReadTable(links);
}

void AnswerVideos::OpenLink(const std::string& path) {
  OpenURL(engine(), path);
}

// A number absent from fixedLinks makes the press do nothing; the main table is not consulted.
template <int Level>
void AnswerVideos::OpenFixedLink() {
  const auto fixed = ReadTable(fixedLinks);
  if (const auto it = fixed.find(Level); it != fixed.end()) OpenLink(it->second);
}

}  // namespace zv
