#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"

namespace zv {

// What the game counts for the challenge reward during one run of the app.
// One instance lives for the whole run; nothing of it is saved.
class ProfileManager : public Component {
 public:
  static Ref<ProfileManager> Instance;

  bool isChallenged = false;
  int rewardLevelsCompleted = 0;
  int levelsForReward = 5;

  static void Describe(FieldSet& f) {
    f.field("levelsForReward", &ProfileManager::levelsForReward);
  }
  void Awake() override;
};

// Marks that the game has been played on this device.
class GameSaver : public Component {
 public:
  static void Describe(FieldSet&) {}
  void Awake() override;
};

}  // namespace zv
