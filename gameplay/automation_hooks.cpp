/*
 * Tells an automated run what it needs to know about the live game: where the keypad and the
 * closing controls are, how to open the current door, when it has opened, when the next one can be
 * tried, and what the save holds. DoorWalkthrough comes first for each door, because it records
 * the controller and level that DoorOpened and ReadyForNextDoor compare against. Nothing here taps
 * or changes the game; the answers are read from the controller, the scenes, the preferences and
 * the data directory.
 */
#include "gameplay/automation_hooks.hpp"

#include "ads/base_ad_manager.hpp"
#include "economy/rate_app_controller.hpp"
#include "economy/reward_controller.hpp"
#include "economy/wallet.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/services.hpp"
#include "engine/prefs/prefs_store.hpp"
#include "engine/ui/canvas_space.hpp"
#include "engine/ui/event_system.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "levels/level_walkthrough.hpp"
#include "services/coin_shop_manager.hpp"
#include "services/notifications_return.hpp"
#include "shell/level_menu/select_level.hpp"
#include "shell/save/pref_keys.hpp"
#include "shell/save/random_level.hpp"
#include "shell/save/save_system.hpp"

namespace zv {
namespace {

constexpr const char* kOpenerPath = "**/EnterCode";
constexpr const char* kDismissName = "Dismiss";
constexpr const char* kCloserName = "Close";
constexpr const char* kGameplayScene = "Gameplay";
constexpr std::size_t kLevelCount = 240;

// Returns the first fault as text, or an empty string when there is none. The order must load,
// have the full number of entries and lose none of them in ConsistentEntries.
std::string OrderFault(const std::filesystem::path& dataDir) {
  const auto order = SaveSystem::LoadOrder(dataDir);
  if (!order) return std::string(SaveSystem::kFileName) + " is missing or unreadable";
  if (order->size() != kLevelCount) {
    return std::string(SaveSystem::kFileName) + " holds " + std::to_string(order->size()) +
           " entries, not " + std::to_string(kLevelCount);
  }
  if (RandomLevel::ConsistentEntries(*order).size() != order->size()) {
    return std::string(SaveSystem::kFileName) + " breaks the block rule";
  }
  return "";
}

GameObject* ShownPanel(const GameplayController& c) {
  // A negative panel number becomes a huge unsigned one, so the single bound check below turns it
  // away too.
  const auto i = static_cast<std::size_t>(c.scenePanelNumber);
  return i < c.gamePanels.size() ? c.gamePanels[i].get() : nullptr;
}

// Whether a finger at the middle of `obj` would reach it.
bool Reachable(Engine& engine, GameObject* obj) {
  if (!obj || !obj->activeInHierarchy()) return false;
  Vec2 min, size;
  obj->LocalRect(min, size);
  const GameObject* hit =
      engine.services().events().HitTest(CanvasMatrix(*obj).Apply(min + size * 0.5f));
  // The hit may be a child of the control, such as its label, so the walk goes up the parents. An
  // overlay on top is hit instead and does not lead back to `obj`.
  for (const GameObject* g = hit; g; g = g->parent()) {
    if (g == obj) return true;
  }
  return false;
}

void CollectActive(const GameObject& obj, std::string_view name, std::vector<std::string>& paths) {
  // Nothing below an inactive object can be active in the hierarchy, so the whole branch is
  // skipped.
  if (!obj.activeInHierarchy()) return;
  if (obj.name() == name) paths.push_back(obj.Path());
  for (const auto& child : obj.children()) CollectActive(*child, name, paths);
}

}  // namespace

std::string GameplayAutomationHooks::KeypadKeyPath(int digit) {
  GameplayController* c = GameplayController::instance.get();
  if (!c || !c->newinputPanel || !c->newinputPanel->activeInHierarchy()) return "";
  // Keys are found by name: the key for 7 is the object called "7" under the keypad panel.
  GameObject* key = c->newinputPanel->FindDeep(std::to_string(digit), true);
  return key ? key->Path() : "";
}

std::string GameplayAutomationHooks::KeypadOpenerPath() {
  // Gives the search pattern without checking that a button matches it; the pattern is resolved
  // when it is looked up.
  return GameplayController::instance ? kOpenerPath : "";
}

std::string GameplayAutomationHooks::KeypadCloserPath() {
  GameplayController* c = GameplayController::instance.get();
  if (!c || !c->newinputPanel || !c->newinputPanel->activeInHierarchy()) return "";
  GameObject* close = c->newinputPanel->FindDeep(kCloserName, true);
  return close ? close->Path() : "";
}

bool GameplayAutomationHooks::DoorWalkthrough(std::string& script, std::string& code) {
  GameplayController* c = GameplayController::instance.get();
  if (!c || !c->codeIncorrect) return false;
  GameObject* panel = ShownPanel(*c);
  const auto i = static_cast<std::size_t>(c->scenePanelNumber);
  // The panel number also indexes `solutions`, which may be shorter than the panel list. All
  // checks come before the first write, so a refusal leaves `script` and `code` as they were.
  if (!panel || !panel->activeInHierarchy() || i >= c->solutions.size()) return false;
  script.clear();
  // A panel without a walkthrough still succeeds, with an empty script and the code alone.
  if (const auto* walkthrough = panel->GetComponent<LevelWalkthrough>()) {
    for (const std::string& step : walkthrough->steps) script += step + "\n";
  }
  code = c->solutions[i];
  // Both are needed: the controller may be replaced with its scene, or stay while the selected
  // level moves on.
  solving_ = c;
  solvingLevel_ = SelectLevel::selectedLevel;
  return true;
}

// Every closing control on screen, so that one under a full-screen overlay (a
// panel under an ad) does not keep the overlay's own from being tapped. The
// overlays of the persistent scene come first: a panel under an ad that is
// still counting down would otherwise be tapped again and again while the ad,
// which holds the game, is never closed.
std::vector<std::string> GameplayAutomationHooks::DismissPaths() {
  std::vector<std::string> paths;
  for (const Scene* scene : {&engine_.persistentScene(), &engine_.activeScene()}) {
    for (const auto& root : scene->roots()) CollectActive(*root, kDismissName, paths);
  }
  return paths;
}

// Any one of three signs is enough: the controller is gone, its codeIncorrect flag has been
// cleared, or the selected level has changed.
bool GameplayAutomationHooks::DoorOpened() {
  const GameplayController* c = solving_.get();
  // A controller gone with its scene had opened its door to get there.
  return !c || !c->codeIncorrect || SelectLevel::selectedLevel != solvingLevel_;
}

bool GameplayAutomationHooks::ReadyForNextDoor() {
  // During a pending load the objects found now belong to a scene about to be replaced.
  if (engine_.loadPending()) return false;
  GameplayController* c = GameplayController::instance.get();
  // Without a controller, a scene named "Gameplay..." is not ready, while other scenes, such as a
  // menu, are.
  if (!c) return !engine_.activeScene().name().starts_with("Gameplay");
  // The same controller on the same level is still the door just worked on, not the next one.
  if (c == solving_.get() && SelectLevel::selectedLevel == solvingLevel_) return false;
  if (!c->codeIncorrect) return false;
  GameObject* panel = ShownPanel(*c);
  if (!panel || !panel->activeInHierarchy()) return false;
  for (const std::string& path : DismissPaths()) {
    // A closing control that can still be found means some overlay has to be dismissed first.
    if (engine_.Find(path)) return false;
  }
  // The last test is a real hit test, so an overlay without a closing control also holds the run
  // back.
  return Reachable(engine_, engine_.Find(kOpenerPath));
}

GameHooks::SavedState GameplayAutomationHooks::ReadSavedState() {
  SavedState state;
  state.maxLevel = engine_.services().prefs().GetInt(keys::kMaxLevel);
  state.coins = Wallet::Coins(engine_);
  state.orderFault = OrderFault(engine_.config().dataDir);
  const std::string& scene = engine_.activeScene().name();
  const GameplayController* c = GameplayController::instance.get();
  if (c && scene.starts_with(kGameplayScene)) {
    // Reads the number after "Gameplay"; a name without one gives block 0. Panels count from 0 and
    // doors from 1, so panel 4 of block 0 is door 5.
    const int block = std::atoi(scene.c_str() + std::char_traits<char>::length(kGameplayScene));
    state.door = block * RandomLevel::kBlock + c->scenePanelNumber + 1;
  }
  return state;
}

std::vector<int> GameplayAutomationHooks::CoinPayments() {
  // The challenge reward is listed as one instalment and as the full sum. The amounts come from
  // the paying classes' own constants, so a changed amount carries over, but a new kind of payment
  // must be added by hand.
  return {RewardController::kChallengeCoins / RewardController::kPayments,
          RewardController::kChallengeCoins,
          BaseAdManager::kRewardCoins,
          BaseAdManager::kClaimRewardCoins,
          BaseAdManager::kRewardedInterstitialCoins,
          RateAppController::kRatingCoins,
          CoinShopManager::kFollowReward,
          kFreeCoinsGift};
}

// A new thing to buy likewise needs its price added here.
std::vector<int> GameplayAutomationHooks::CoinCharges() {
  return {Wallet::kHintPrice, Wallet::kAnswerPrice};
}

}  // namespace zv
