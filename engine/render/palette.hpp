#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.hpp"

namespace zv {

// "#rrggbb" or "#rrggbbaa"; nullopt for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

// The art style's named colours (assets/style/palette.json).
class Palette {
 public:
  // A missing or damaged file, or a bad entry, is logged and left out.
  static Palette Load(const std::filesystem::path& file);

  Color Get(std::string_view name, Color fallback) const;
  std::optional<Color> Find(std::string_view name) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace zv
