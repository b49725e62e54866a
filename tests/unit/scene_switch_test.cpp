/*
 * Writes a tiny project of two scenes into a temporary folder, boots an engine on it and loads the
 * second scene over the first. References taken beforehand show whether the old roots are gone.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

// Every root of the old scene goes when the next one loads, however many there are.
TEST(SceneSwitch, LoadingASceneDestroysEveryRootOfTheOldOne) {
  test::TempDir dir;
  std::filesystem::create_directories(dir / "scenes");
  std::ofstream(dir / "scenes/build.json") << R"(["Many", "One"])";
  std::ofstream(dir / "scenes/Many.json")
      << R"({"objects": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}]})";
  std::ofstream(dir / "scenes/One.json") << R"({"objects": [{"name": "E"}]})";
  ComponentRegistry registry;
  Engine engine({dir.path(), dir.path(), true, 1}, registry);
  engine.Boot();
  // The references are copied out because the load replaces the list of roots. With four roots, a
  // loop that skipped entries while removing them would leave some alive.
  std::vector<Ref<GameObject>> old;
  for (auto& r : engine.activeScene().roots()) old.push_back(r.get());
  ASSERT_EQ(old.size(), 4u);

  engine.LoadScene("One");
  engine.Step(1.0 / 60);
  for (const auto& r : old) EXPECT_FALSE(r);
  ASSERT_EQ(engine.activeScene().roots().size(), 1u);
  EXPECT_EQ(engine.activeScene().roots()[0]->name(), "E");
}

}  // namespace
}  // namespace zv
