#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/registry.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv::test {

// One door on its real panel, played on the virtual clock as a player meets it.
// OpenDoor(n) starts a fresh game at door n (1-based), its block played in its
// own order; FollowDoor(n) reads door n instead once play has brought it on
// screen in the same game. Paths are relative to the panel,
// "Canvas/Panels/LevelN/" (held in door_ for lines a test writes itself): Run
// plays automation lines and fails the test on a failing line, Try only gives
// their status; Tap and Wait are the lines most tests need. At finds any object
// of the panel, shown or not, and throws when there is none, so a wrong path
// fails loudly instead of reading a stranger; Shown is the object's own flag,
// Visible whether its parents are on as well; Tappable, Label, Clip and Picture
// read its button, text, animator and image, and Get any component of it. The
// panel is looked up once, while it is on screen, so a door that has been
// solved and hidden can still be read.
class DoorPanel : public ::testing::Test {
 protected:
  DoorPanel();

  void OpenDoor(int n);
  void FollowDoor(int n);
  void Run(const std::string& lines);
  int Try(const std::string& lines);
  void Tap(const std::string& path, int times = 1);
  void Wait(double seconds);

  GameObject& At(const std::string& path) const;
  bool Shown(const std::string& path) const;
  bool Visible(const std::string& path) const;
  bool Tappable(const std::string& path) const;
  std::string Label(const std::string& path) const;
  std::string Clip(const std::string& path) const;
  std::string Picture(const std::string& path) const;
  template <class T>
  T& Get(const std::string& path = "") const {
    T* c = At(path).GetComponent<T>();
    if (!c) throw std::runtime_error(door_ + path + " lacks the component");
    return *c;
  }

  TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
  std::string door_;
  GameObject* panel_ = nullptr;
};

}  // namespace zv::test
