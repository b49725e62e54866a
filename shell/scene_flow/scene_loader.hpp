#pragma once

#include <string>

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/tween/ease_field.hpp"

namespace zv {

// The one object through which the game changes scenes, with a door-shaped
// transition: two leaves that open after each load made through it.
class SceneLoader : public Component {
 public:
  static Ref<SceneLoader> Instance;

  Ref<GameObject> leftRect, rightRect;
  Ease easeIn = Ease::InOutQuad;
  Ease easeOut = Ease::InOutQuad;
  float animationTime = 0.4f;
  float xScale = 1.0f;
  std::string currentActivescreen;

  static void Describe(FieldSet& f);
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void LoadScene(const std::string& sceneName);
  void LoadScene(int buildIndex);
  void openDoors();
  void closeDoors();

  // Through the loader when it exists, else straight to the engine (a scene
  // started on its own, as tests and showcases do).
  static void Go(Engine& engine, const std::string& sceneName);
  // True once after the loader has brought the player to a gameplay scene from a
  // menu or the level menu (not from the app's start, not through a door): the
  // first level screen to ask takes it, so that it greets the player once.
  static bool TakeArrival();

 private:
  Routine LoadRoutine(std::string sceneName);
  void OnSceneLoaded(const std::string& name);
  void TweenLeaves(float to);
  int listener_ = 0;
  bool arrival_ = false;
};

}  // namespace zv
