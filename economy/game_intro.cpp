/*
 * Slides in a panel between two doors and fills it from the level just finished. show() starts the
 * slide and ShowTexts() side by side; the latter writes the message, the door number and the video
 * link after a short delay. LoadNext() opens the next level through NextLevel() and only then
 * slides the panel away. selectedLevel must already have moved on when the texts are written,
 * because the link is looked up by it.
 */
#include "economy/game_intro.hpp"

#include <charconv>

#include "economy/answer_link.hpp"
#include "economy/panel_slide.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "gameplay/level_reader.hpp"
#include "gameplay/level_text.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/sound/music_controller.hpp"

namespace zv {

void GameIntro::Describe(FieldSet& f) {
  f.field("introMessage", &GameIntro::introMessage)
      .field("doorNumber", &GameIntro::doorNumber)
      .field("youtubeButton", &GameIntro::youtubeButton)
      .field("urlLink", &GameIntro::urlLink)
      .field("animationTime", &GameIntro::animationTime)
      .field("easeIn", &GameIntro::easeIn)
      .op("show", &GameIntro::show)
      .op("hide", &GameIntro::hide)
      .op("LoadNext", &GameIntro::LoadNext)
      .op("OpenUrl", &GameIntro::OpenUrl);
}

void GameIntro::show() {
  // Without this reset, a panel shown a second time would ignore hide().
  leaving_ = false;
  gameObject().SetActive(true);
  SlideIn(gameObject(), animationTime, easeIn);
  StartCoroutine(ShowTexts());
}

// Deactivated once out of sight, so that its buttons cannot be reached off screen.
void GameIntro::hide() {
  if (leaving_) return;
  leaving_ = true;
  // The panel may be gone before the slide ends, so the callback holds a Ref and tests it.
  Ref<GameObject> panel(&gameObject());
  SlideOut(gameObject(), animationTime, easeIn).OnComplete([panel] {
    if (GameObject* p = panel.get()) p->SetActive(false);
  });
}

Routine GameIntro::ShowTexts() {
  // By default the slide takes 0.4 seconds and the texts follow at 0.5; until then the labels and
  // the video button keep their earlier state.
  co_await WaitForSeconds{kTextDelay};
  if (const auto record = LevelReader::Instance(engine())->ReadPreviousLevel()) {
    if (introMessage) introMessage->text = CleanLevelText(record->message);
    int number = 0;
    const std::string& n = record->levelNo;
    // The new door is numbered from the finished record: levelNo "7" gives door 8. If no number
    // can be read the label is left as it was.
    if (std::from_chars(n.data(), n.data() + n.size(), number).ec == std::errc{}) {
      SetLocalizedTextForTag(doorNumber.get(), "door_number",
                             {{"{number}", std::to_string(number + 1)}});
    }
  }
  const auto link = AnswerLinkOf(SelectLevel::selectedLevel);
  // Done even when no previous record was found. An empty urlLink goes with a hidden button, and
  // OpenUrl() ignores it.
  urlLink = link.value_or("");
  if (youtubeButton) youtubeButton->SetActive(link.has_value());
}

void GameIntro::LoadNext() {
  if (MusicController* m = MusicController::instance.get()) m->PlaySoundButtonClick();
  StartCoroutine(NextLevel());
}

Routine GameIntro::NextLevel() {
  co_await WaitForSeconds{animationTime * 0.5f};
  if (GameplayController* c = GameplayController::instance.get()) c->OpenNextLevel();
  hide();
}

void GameIntro::OpenUrl() {
  if (!urlLink.empty()) OpenAnswerVideo(urlLink);
}

}  // namespace zv
