#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// One cell of the level grid, on the cell's first child: its label, its door
// pictures and padlock, and the short zoom that plays when it is tapped.
class LevelUnit : public Component {
 public:
  // The level number (player-facing index + 1), or -1 past the game's levels.
  int index = 0;
  Ref<Text> numberText;
  Ref<GameObject> lockDoor, lockImage, unlockDoor;
  Vec3 scaleZoom{1.2f, 1.2f, 1.2f};
  float timeZoomOut = 0.1f;
  float timeZoomIn = 0.1f;
  bool running = false;

  static constexpr const char* kComingSoon = "Coming Soon";

  static void Describe(FieldSet& f);

  void SetLock();
  void SetOpen(int maxLevel);
  bool locked() const { return locked_; }
  // Starts the tap sequence without the guard of the cell's own tap handler.
  void LevelClicked();

  bool HandlesPointer() const override { return true; }
  void OnPointerClick(const PointerEvent&) override;

 private:
  Routine ButtonClick();
  void ShowLabel();
  GameObject& Cell() const;

  bool locked_ = false;
};

}  // namespace zv
