/*
 * Finds a level's answer video link and opens links through the shared AnswerVideos instance,
 * doing nothing when there is none.
 */
#include "economy/answer_link.hpp"

#include "economy/answer_videos.hpp"
#include "shell/save/random_level.hpp"

namespace zv {

std::optional<std::string> AnswerLinkOf(int level) {
  const AnswerVideos* videos = AnswerVideos::instance.get();
  const auto entry = RandomLevel::randomLevelOrder.find(level);
  if (!videos || entry == RandomLevel::randomLevelOrder.end()) return std::nullopt;
  // The key is the value randomLevelOrder holds for the level, not the level itself.
  const auto link = videos->videoLinks.find(entry->second);
  if (link == videos->videoLinks.end()) return std::nullopt;
  return link->second;
}

void OpenAnswerVideo(const std::string& link) {
  if (AnswerVideos* videos = AnswerVideos::instance.get()) videos->OpenLink(link);
}

}  // namespace zv
