#include "tests/support/door_panel.hpp"

#include <sstream>

#include "engine/anim/animator.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "tests/support/game_engine.hpp"

namespace zv::test {

DoorPanel::DoorPanel() {
  RegisterAllComponents(registry_);
}

void DoorPanel::OpenDoor(int n) {
  panel_ = nullptr;
  // The old game goes first: the game's single instances belong to one engine
  // at a time, and the old one's teardown must not clear the new one's.
  engine_.reset();
  engine_ = StartAtDoor(registry_, dir_.path(), n);
  FollowDoor(n);
}

void DoorPanel::FollowDoor(int n) {
  door_ = "Canvas/Panels/Level" + std::to_string(n) + "/";
  panel_ = engine_->Find(door_.substr(0, door_.size() - 1));
  ASSERT_TRUE(panel_) << door_ << " is not on screen";
}

void DoorPanel::Run(const std::string& lines) {
  std::ostringstream out;
  ASSERT_EQ(RunScript(*engine_, lines, out), 0) << lines << "\n" << out.str();
}

int DoorPanel::Try(const std::string& lines) {
  std::ostringstream out;
  return RunScript(*engine_, lines, out);
}

void DoorPanel::Tap(const std::string& path, int times) {
  // Quoted: some of the doors' objects have spaces in their names.
  for (int i = 0; i < times; ++i) Run("tap \"" + door_ + path + "\"");
}

void DoorPanel::Wait(double seconds) {
  Run("wait " + std::to_string(seconds));
}

GameObject& DoorPanel::At(const std::string& path) const {
  GameObject* obj = panel_ ? panel_->Find(path) : nullptr;
  if (!obj) throw std::runtime_error("no object " + door_ + path);
  return *obj;
}

bool DoorPanel::Shown(const std::string& path) const {
  return At(path).activeSelf();
}

bool DoorPanel::Visible(const std::string& path) const {
  return At(path).activeInHierarchy();
}

bool DoorPanel::Tappable(const std::string& path) const {
  return Get<Button>(path).interactable;
}

std::string DoorPanel::Label(const std::string& path) const {
  return Get<Text>(path).text;
}

std::string DoorPanel::Clip(const std::string& path) const {
  return Get<Animator>(path).currentClipName();
}

std::string DoorPanel::Picture(const std::string& path) const {
  return Get<Image>(path).picture.name;
}

}  // namespace zv::test
