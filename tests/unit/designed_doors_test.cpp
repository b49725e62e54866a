#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/render/screenshot.hpp"
#include "engine/ui/graphic.hpp"
#include "gameplay/gameplay_controller.hpp"
#include "levels/level_walkthrough.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

// Every designed door, proven from a fresh data folder: its code cannot be read
// before the player has done what its walkthrough does, and then the typed code
// opens it. The doors are found in the scene files, so a door is covered the
// moment its panel is in its scene. With ZV_DOOR_SHOTS set to a folder, each door
// is also drawn there before and after it is played, for looking at the set.
namespace zv {
namespace {

struct Door {
  int level = 0;  // the played level, 0-based
  std::string code;
  std::string templateName;  // the panel's, as the scene names it
};

void PrintTo(const Door& door, std::ostream* os) {
  *os << "door " << door.level + 1;
}

const nlohmann::json* FindChild(const nlohmann::json& objects, const std::string& name) {
  for (const auto& o : objects) {
    if (o.value("name", "") == name) return &o;
  }
  return nullptr;
}

const nlohmann::json* FindPath(const nlohmann::json& roots, const std::string& path) {
  const nlohmann::json* level = &roots;
  const nlohmann::json* found = nullptr;
  std::istringstream parts(path);
  for (std::string part; std::getline(parts, part, '/');) {
    found = FindChild(*level, part);
    if (!found || !found->contains("children")) return found;
    level = &(*found)["children"];
  }
  return found;
}

std::vector<Door> DesignedDoors() {
  std::vector<Door> doors;
  for (int scene = 0; scene < 20; ++scene) {
    std::ifstream in(test::assetsDir() / "scenes" / ("Gameplay" + std::to_string(scene) + ".json"));
    const auto file = nlohmann::json::parse(in, nullptr, false);
    if (file.is_discarded()) continue;
    const auto& roots = file["objects"];
    const nlohmann::json* controller = FindChild(roots, "Controller");
    if (!controller) continue;
    for (const auto& c : (*controller)["components"]) {
      if (c.value("type", "") != "GameplayController") continue;
      const auto& panels = c["gamePanels"];
      const auto& solutions = c["solutions"];
      for (std::size_t i = 0; i < panels.size() && i < solutions.size(); ++i) {
        const nlohmann::json* panel = FindPath(roots, panels[i].get<std::string>());
        if (panel) {
          doors.push_back({scene * 12 + static_cast<int>(i), solutions[i].get<std::string>(),
                           panel->value("template", "")});
        }
      }
    }
  }
  return doors;
}

std::string WithoutSpaces(const std::string& s) {
  std::string out;
  for (char ch : s) {
    if (ch != ' ' && ch != '\n' && ch != '\t') out += ch;
  }
  return out;
}

class DesignedDoor : public ::testing::TestWithParam<Door> {
 protected:
  void OpenAt(int level) {
    test::RegisterAllComponents(registry_);
    engine_ = test::StartAtDoor(registry_, dir_.path(), level + 1);
  }
  void Run(const std::string& lines) {
    std::ostringstream out;
    ASSERT_EQ(test::RunScript(*engine_, lines, out), 0) << out.str();
  }
  void Shot(int level, const char* when) {
    const char* folder = std::getenv("ZV_DOOR_SHOTS");
    if (!folder) return;
    std::string name = "door_";
    if (level + 1 < 10) name += "0";
    name += std::to_string(level + 1);
    name += when;
    EXPECT_TRUE(RenderToPng(*engine_, std::filesystem::path(folder) / name));
  }
  std::vector<std::string> LabelsShowing(const std::string& code) const {
    std::vector<Text*> labels;
    engine_->FindObjectsOfType(labels);
    std::vector<std::string> showing;
    for (const Text* label : labels) {
      if (label->isActiveAndEnabled() && WithoutSpaces(label->text).find(code) != std::string::npos)
        showing.push_back(label->gameObject().Path() + " reads \"" + label->text + "\"");
    }
    return showing;
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
};

TEST_P(DesignedDoor, HidesItsCodeUntilPlayedAndThenOpens) {
  const Door& door = GetParam();
  OpenAt(door.level);
  GameplayController* controller = GameplayController::instance.get();
  ASSERT_NE(controller, nullptr);
  ASSERT_EQ(controller->scenePanelNumber, door.level % 12);
  GameObject* panel = controller->gamePanels[static_cast<std::size_t>(door.level % 12)].get();
  ASSERT_TRUE(panel && panel->activeInHierarchy());

  EXPECT_EQ(LabelsShowing(door.code), std::vector<std::string>{}) << "before the walkthrough";
  Shot(door.level, "_before.png");

  const auto* walkthrough = panel->GetComponent<LevelWalkthrough>();
  ASSERT_NE(walkthrough, nullptr) << "a designed door needs its walkthrough";
  std::string steps;
  for (const std::string& step : walkthrough->steps) steps += step + "\n";
  Run(steps);
  Shot(door.level, "_after.png");
  Run("press " + door.code + "\nwait 1");
  EXPECT_FALSE(controller->codeIncorrect) << "the typed code did not open the door";
}

INSTANTIATE_TEST_SUITE_P(Doors, DesignedDoor, ::testing::ValuesIn(DesignedDoors()),
                         [](const ::testing::TestParamInfo<Door>& info) {
                           return "door_" + std::to_string(info.param.level + 1);
                         });
// Until the first designed door lands the list is empty, which is not a fault.
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(DesignedDoor);

// A row of assets/doors/INDEX.md.
struct IndexRow {
  std::string scene;
  std::string idea;
  std::vector<std::string> scripts;  // the .cpp files the row names
};

std::vector<std::string> Cells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream parts(line);
  for (std::string cell; std::getline(parts, cell, '|');) {
    const auto first = cell.find_first_not_of(' ');
    const auto last = cell.find_last_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
  }
  return cells;  // cell 0 is what comes before the first bar
}

std::map<int, IndexRow> DoorIndex() {
  std::map<int, IndexRow> rows;
  std::ifstream in(test::assetsDir() / "doors" / "INDEX.md");
  for (std::string line; std::getline(in, line);) {
    const auto cells = Cells(line);
    if (cells.size() < 6 || cells[1].empty() ||
        !std::all_of(cells[1].begin(), cells[1].end(),
                     [](unsigned char c) { return std::isdigit(c); }))
      continue;
    IndexRow row{cells[2], cells[3], {}};
    std::istringstream words(cells[5]);
    for (std::string word; words >> word;)
      if (word.ends_with(".cpp")) row.scripts.push_back(word);
    EXPECT_TRUE(rows.emplace(std::stoi(cells[1]), row).second) << "door " << cells[1] << " twice";
  }
  return rows;
}

std::string FolderOf(int door) {
  std::string number = std::to_string(door);
  return std::string(3 - std::min<std::size_t>(3, number.size()), '0') + number;
}

// The index is what a new door's idea is checked against, so it must not fall
// behind the folders: each door has its row, each designed door its folder, and
// a row names exactly the scripts its folder holds.
TEST(DoorIndex, KeepsUpWithTheDoorsFolders) {
  const std::map<int, IndexRow> rows = DoorIndex();
  for (int door = 1; door <= 240; ++door) {
    const auto row = rows.find(door);
    ASSERT_NE(row, rows.end()) << "door " << door << " has no row";
    EXPECT_EQ(row->second.scene, "Gameplay" + std::to_string((door - 1) / 12)) << "door " << door;
  }
  EXPECT_EQ(rows.size(), 240u);

  const auto doors = test::assetsDir() / "doors";
  for (const auto& entry : std::filesystem::directory_iterator(doors)) {
    if (!entry.is_directory()) continue;
    const std::string folder = entry.path().filename().string();
    SCOPED_TRACE("assets/doors/" + folder);
    const int door = std::atoi(folder.c_str());
    ASSERT_EQ(FolderOf(door), folder) << "a door's folder is its number in three digits";
    const auto row = rows.find(door);
    ASSERT_NE(row, rows.end());
    EXPECT_NE(row->second.idea, "stand-in") << "a door with a folder is designed";
    std::vector<std::string> scripts;
    for (const auto& file : std::filesystem::directory_iterator(entry.path()))
      if (file.path().extension() == ".cpp") scripts.push_back(file.path().filename().string());
    std::vector<std::string> named = row->second.scripts;
    std::sort(scripts.begin(), scripts.end());
    std::sort(named.begin(), named.end());
    EXPECT_EQ(named, scripts) << "the scripts the row names";
  }

  // Every door of the game is designed: each of the 240 panels is its door's own.
  EXPECT_EQ(DesignedDoors().size(), 240u);
  for (const Door& door : DesignedDoors()) {
    const std::string folder = FolderOf(door.level + 1);
    SCOPED_TRACE("door " + std::to_string(door.level + 1));
    EXPECT_EQ(door.templateName, "doors/" + folder);
    EXPECT_TRUE(std::filesystem::is_regular_file(doors / folder / "door.json"));
    const auto row = rows.find(door.level + 1);
    ASSERT_NE(row, rows.end());
    EXPECT_NE(row->second.idea, "stand-in");
  }
}

}  // namespace
}  // namespace zv
