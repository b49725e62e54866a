/*
 * Registers the component types of the coin, hint and answer screens under their text names. A
 * name is given apart from its C++ type, so renaming a class does not change the name it is
 * registered under. GameIntro, ChallengePanel and LevelUpPanel are not registered by this
 * function.
 */
#include "economy/hint_components.hpp"

#include "economy/answer_videos.hpp"
#include "economy/coin_count.hpp"
#include "economy/help_bar.hpp"
#include "economy/hint_pop_up.hpp"
#include "economy/hint_pop_up_script.hpp"
#include "economy/hints_and_answers.hpp"
#include "economy/menu_bar_script.hpp"
#include "economy/reveal_answer.hpp"
#include "economy/reveal_hint.hpp"
#include "economy/top_panel_script.hpp"
#include "engine/core/registry.hpp"
#include "gameplay/pause_panel_controller.hpp"

namespace zv {

void RegisterHintComponents(ComponentRegistry& r) {
  r.Register<PausePanelController>("PausePanelController");
  r.Register<TopPanelScript>("TopPanelScript");
  r.Register<MenuBarScript>("MenuBarScript");
  r.Register<HelpBar>("HelpBar");
  r.Register<HintPopUp>("HintPopUp");
  r.Register<RevealHint>("RevealHint");
  r.Register<RevealAnswer>("RevealAnswer");
  r.Register<HintPopUpScript>("HintPopUpScript");
  r.Register<HintsAndAnswers>("HintsAndAnswers");
  r.Register<CoinCount>("CoinCount");
  r.Register<AnswerVideos>("AnswerVideos");
}

}  // namespace zv
