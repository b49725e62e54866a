#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// Which levels have a video showing their solution, and opening such a video.
// The links are settings of the scene (`links`: level record number → web
// address); the game plays nothing itself, it hands the address to the
// platform's browser.
class AnswerVideos : public Component {
 public:
  static Ref<AnswerVideos> instance;

  nlohmann::json links = nlohmann::json::object();
  // Links of their own for buttons bound in the scene (OpenLink11 …), apart
  // from the table: some are for levels the table lacks, some differ from it.
  nlohmann::json fixedLinks = nlohmann::json::object();

  // Level record number (played level + 1) → link; test with contains().
  std::map<int, std::string> videoLinks;

  static void Describe(FieldSet& f);
  void Awake() override;

  void OpenLink(const std::string& path);

 private:
  template <int Level>
  void OpenFixedLink();
};

}  // namespace zv
