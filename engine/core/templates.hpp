#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.hpp"
#include "engine/render/palette.hpp"
#include "engine/render/picture_index.hpp"

namespace zv {

class ComponentRegistry;
class LoadContext;

// Reads scene files (assets/scenes/<name>.json) and template files
// (assets/templates/<name>.json; a door's "doors/NNN" is
// assets/doors/NNN/door.json) into object trees. Templates are kept once
// loaded, never woken, and copied into scenes. The format is described in
// assets/FORMAT.md. Every failure is a LoadError naming the file, the object
// path and the field.
class TemplateLibrary {
 public:
  TemplateLibrary(std::filesystem::path assets, const ComponentRegistry& registry);
  ~TemplateLibrary();

  const GameObject& Get(const std::string& name);
  bool Exists(const std::string& name) const;
  std::vector<std::unique_ptr<GameObject>> LoadScene(const std::string& name);
  std::vector<std::string> TemplateNames() const;
  const std::filesystem::path& assets() const { return assets_; }
  // The art style's named colours, which colour fields may name.
  const Palette& palette();
  // Where picture names lead, as the renderer finds them.
  const PictureIndex& pictures();

 private:
  std::unique_ptr<GameObject> Build(const nlohmann::json& j, LoadContext& ctx,
                                    const std::string& parentPath);
  void ReadTransform(const nlohmann::json& j, GameObject& obj, LoadContext& ctx,
                     const std::string& path);
  void AddComponents(const nlohmann::json& list, GameObject& obj, LoadContext& ctx,
                     const std::string& path);
  nlohmann::json ReadJson(const std::filesystem::path& file, const std::string& shown);

  std::filesystem::path assets_;
  const ComponentRegistry& registry_;
  std::unordered_map<std::string, std::unique_ptr<GameObject>> cache_;
  std::optional<Palette> palette_;
  std::optional<PictureIndex> pictures_;
  std::vector<std::string> loading_;  // to refuse templates that contain themselves
};

}  // namespace zv
