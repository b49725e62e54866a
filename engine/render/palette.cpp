/*
 * Reads named colours from a JSON object of hex strings and looks them up by name. Load skips
 * whatever it cannot parse, so a palette may be partly or wholly empty; callers meet that in Get's
 * fallback or Find's nullopt.
 */
#include "engine/render/palette.hpp"

#include <spdlog/spdlog.h>

#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>

namespace zv {

std::optional<Color> ParseHexColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  // Alpha starts at 1, which is what the seven-character form keeps.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    unsigned value = 0;
    const auto [end, ec] = std::from_chars(text.data() + i, text.data() + i + 2, value, 16);
    // from_chars stops quietly at the first character that is not a hex digit: "1g" yields 1 with
    // no error, and only the end pointer gives it away.
    if (ec != std::errc{} || end != text.data() + i + 2) return std::nullopt;
    channels[c] = static_cast<float>(value) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

Palette Palette::Load(const std::filesystem::path& file) {
  Palette palette;
  std::ifstream in(file);
  if (!in) {
    spdlog::warn("palette: cannot read {}; using built-in colours", file.string());
    return palette;
  }
  // With exceptions turned off, a syntax error gives a discarded value, which the is_object test
  // below also catches.
  const auto json = nlohmann::json::parse(in, nullptr, false);
  if (!json.is_object()) {
    spdlog::warn("palette: {} is not a JSON object; using built-in colours", file.string());
    return palette;
  }
  for (const auto& [name, value] : json.items()) {
    const auto color = value.is_string() ? ParseHexColor(value.get<std::string>()) : std::nullopt;
    if (!color) {
      spdlog::warn("palette: {}: '{}' is not a colour", file.string(), name);
      continue;
    }
    palette.colors_.emplace(name, *color);
  }
  return palette;
}

Color Palette::Get(std::string_view name, Color fallback) const {
  const auto it = colors_.find(name);
  return it == colors_.end() ? fallback : it->second;
}

std::optional<Color> Palette::Find(std::string_view name) const {
  const auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

}  // namespace zv
