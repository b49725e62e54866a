/*
 * Puts an answer into the pop-up and works out whether a video goes with it. Awake takes the
 * answer from the running gameplay controller, while UpdateAnswer reads the level record again;
 * both end in Show, which sets the text, the link and the visibility of the link object together.
 */
#include "economy/reveal_answer.hpp"

#include "economy/answer_videos.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/random_level.hpp"
#include "shell/ui/pop_up.hpp"

namespace zv {

void RevealAnswer::Describe(FieldSet& f) {
  f.field("answerText", &RevealAnswer::answerText)
      .field("URLLinkObject", &RevealAnswer::URLLinkObject)
      .field("urlLink", &RevealAnswer::urlLink)
      .op("UpdateAnswer", &RevealAnswer::UpdateAnswer)
      .op("CloseAnswer", &RevealAnswer::CloseAnswer)
      .op("OpenUrl", &RevealAnswer::OpenUrl);
}

void RevealAnswer::Awake() {
  const GameplayController* level = GameplayController::instance.get();
  Show(level ? level->currentLevel.answer : "");
}

void RevealAnswer::UpdateAnswer() {
  const auto record = LevelReader::Instance(engine())->ReadLevel();
  // A failed read shows an empty answer, not the one left from before.
  Show(record ? record->answer : "");
}

void RevealAnswer::Show(const std::string& answer) {
  if (answerText) answerText->text = CleanLevelText(answer);
  // The video table counts level records (played level + 1), not menu positions.
  const auto played = RandomLevel::randomLevelOrder.find(SelectLevel::selectedLevel);
  const AnswerVideos* videos = AnswerVideos::instance.get();
  // The order of the tests matters: the entry and the table are checked before either is used. A
  // played level of 7 looks for video 8.
  const bool video = played != RandomLevel::randomLevelOrder.end() && videos &&
                     videos->videoLinks.contains(played->second + 1);
  // Emptied when there is no video, so OpenUrl cannot be left holding an earlier level's link.
  urlLink = video ? videos->videoLinks.at(played->second + 1) : "";
  if (URLLinkObject) URLLinkObject->SetActive(video);
}

// Hides the pop-up this object sits in, not just the object itself.
void RevealAnswer::CloseAnswer() {
  if (PopUp* pop = gameObject().GetComponentInParent<PopUp>()) pop->hide();
}

void RevealAnswer::OpenUrl() {
  if (AnswerVideos* videos = AnswerVideos::instance.get()) videos->OpenLink(urlLink);
}

}  // namespace zv
