#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.hpp"
#include "engine/core/registry.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/templates.hpp"
#include "engine/render/label_style.hpp"
#include "engine/render/text_raster.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/graphic.hpp"
#include "shell/localization/localization_extension.hpp"
#include "shell/localization/localization_manager.hpp"
#include "shell/localization/localized_text.hpp"
#include "shell/localization/tag_refresh.hpp"
#include "tests/support/game_engine.hpp"
#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr double kFrame = 1.0 / 60;
const char* const kLanguages[] = {"EN", "FR", "DE", "IT", "ES", "SV"};

nlohmann::json ReadJson(const std::filesystem::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

bool HoldsButton(const nlohmann::json& j) {
  if (j.is_object()) {
    if (const auto type = j.find("type"); type != j.end() && *type == "Button") return true;
  }
  if (j.is_structured()) {
    for (const auto& child : j)
      if (HoldsButton(child)) return true;
  }
  return false;
}

struct Label {
  std::string path;  // from the screen's root, through the button
  Text* text = nullptr;
};

// Every label inside a button, whether or not its branch is showing: a panel
// that is hidden now is on screen later.
void CollectLabels(GameObject& obj, const std::string& path, bool inButton,
                   std::vector<Label>& out) {
  const std::string here = path.empty() ? obj.name() : path + "/" + obj.name();
  inButton = inButton || obj.GetComponent<Button>() != nullptr;
  if (Text* text = obj.GetComponent<Text>(); text && inButton) out.push_back({here, text});
  for (const auto& child : obj.children()) CollectLabels(*child, here, inButton, out);
}

// What every tagged label shows once the language is in force: the same fill the
// tag component makes when it refreshes, done here for hidden branches too.
void ApplyLanguage(GameObject& obj) {
  for (const auto& child : obj.children()) ApplyLanguage(*child);
  const auto* tag = obj.GetComponent<LocalizedText>();
  if (tag && !IsBlankTag(tag->txtTag))
    SetLocalizedTextForTag(obj.GetComponent<Text>(), tag->txtTag);
}

// A button's label must stay on one line inside its box in every language, at
// the canvas's own resolution and at the default window's half of it.
class ButtonLabels : public ::testing::Test {
 protected:
  ButtonLabels() {
    test::RegisterAllComponents(registry_);
    engine_ = test::MakeGameEngine(registry_, dir_.path());
    engine_->Boot();
    engine_->Step(kFrame);
  }

  // Checks the labels of a screen made after the language was chosen, so that
  // texts the screen's own scripts pick follow the language too.
  void CheckInEveryLanguage(const std::string& screen,
                            const std::function<std::vector<GameObject*>()>& make) {
    for (const char* code : kLanguages) {
      LocalizationManager::Instance(*engine_)->SetLanguage(code);
      const std::vector<GameObject*> roots = make();
      std::vector<Label> labels;
      for (GameObject* root : roots) {
        ApplyLanguage(*root);
        CollectLabels(*root, "", false, labels);
      }
      for (const Label& label : labels) Check(screen, code, label);
    }
  }

  void Check(const std::string& screen, const char* code, const Label& label) {
    const Text& text = *label.text;
    if (text.text.empty()) return;
    ++checked_;
    const Vec2 size = label.text->gameObject().rectSize();
    const int breaks = static_cast<int>(std::count(text.text.begin(), text.text.end(), '\n'));
    for (float pixelsPerUnit : {1.0f, 0.5f}) {
      const int w = static_cast<int>(std::lround(size.x * pixelsPerUnit));
      const int h = static_cast<int>(std::lround(size.y * pixelsPerUnit));
      const auto fit = raster_.Measure(text.text, LabelStyle(text, pixelsPerUnit), w, h);
      ASSERT_TRUE(fit.has_value()) << "no fonts";
      const bool wrapped = fit->line_count > breaks + 1;
      if (!wrapped && fit->fits) continue;
      ADD_FAILURE() << screen << ": " << label.path << " in " << code << ", \"" << text.text
                    << "\" "
                    << (wrapped ? "wraps onto " + std::to_string(fit->line_count) + " lines"
                                : std::string("does not fit"))
                    << " in its " << size.x << " x " << size.y << " box at size " << fit->font_size
                    << " (" << pixelsPerUnit << " px a unit)";
      return;
    }
  }

  test::TempDir dir_;
  ComponentRegistry registry_;
  std::unique_ptr<Engine> engine_;
  TextRaster raster_;
  int checked_ = 0;
};

TEST_F(ButtonLabels, StayOnOneLineInEveryLanguageOnEveryScene) {
  const auto build = ReadJson(test::assetsDir() / "scenes/build.json");
  ASSERT_TRUE(build.is_array() && !build.empty());
  for (const auto& entry : build) {
    const std::string name = entry.get<std::string>();
    CheckInEveryLanguage(name, [&] {
      engine_->LoadScene(name);
      engine_->Step(kFrame);
      EXPECT_EQ(engine_->activeScene().name(), name);
      std::vector<GameObject*> roots;
      for (const auto& root : engine_->activeScene().roots()) roots.push_back(root.get());
      return roots;
    });
  }
  EXPECT_GT(checked_, 1000);
}

TEST_F(ButtonLabels, StayOnOneLineInEveryLanguageOnEveryTemplate) {
  // Built under a hidden holder, so no script of theirs starts.
  engine_->LoadScene("Main Menu");
  engine_->Step(kFrame);
  GameObject* holder = engine_->CreateObject("Holder", engine_->Find("Canvas"));
  holder->SetActive(false);
  RectData& full = holder->rect();
  full.anchorMin = {0, 0};
  full.anchorMax = {1, 1};
  full.sizeDelta = {0, 0};
  const auto folder = test::assetsDir() / "templates";
  int templates = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json" || !HoldsButton(ReadJson(entry.path()))) continue;
    const std::string name =
        std::filesystem::relative(entry.path(), folder).replace_extension().generic_string();
    CheckInEveryLanguage(name, [&] {
      return std::vector{engine_->Instantiate(engine_->templates().Get(name), holder)};
    });
    ++templates;
  }
  EXPECT_GT(templates, 20);
}

}  // namespace
}  // namespace zv
