// Builds the shipped level-info set of every language that has level texts from
// its two authoring files:
//   level_generator <source folder> <output folder>
// reads HintAnswer-<code>.xml and messages-<code>.txt and writes
// HintsAnswers-<code>.json. A missing or unusable source fails the build.
#include <spdlog/spdlog.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "gameplay/level_authoring.hpp"

namespace {

constexpr const char* kCodes[] = {"EN", "FR", "IT", "DE", "ES", "SV"};

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Other build folders may run the same step at the same time: each writes a
// whole file and renames it into place, so a reader never sees half a set.
bool WriteIfChanged(const std::filesystem::path& path, const std::string& text) {
  std::error_code ec;
  if (ReadFile(path) == text) {
    // Still mark the set as up to date so the build does not rerun this step.
    std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ec);
    return true;
  }
  std::filesystem::path temp = path;
  temp += ".tmp" + std::to_string(static_cast<long>(::getpid()));
  {
    std::ofstream out(temp, std::ios::binary);
    out << text;
    if (!out) return false;
  }
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    spdlog::error("usage: level_generator <source folder> <output folder>");
    return 2;
  }
  const std::filesystem::path source(argv[1]);
  const std::filesystem::path output(argv[2]);
  std::filesystem::create_directories(output);
  for (const std::string code : kCodes) {
    const auto xml = ReadFile(source / ("HintAnswer-" + code + ".xml"));
    const auto messages = ReadFile(source / ("messages-" + code + ".txt"));
    if (!xml || !messages) {
      spdlog::error("level_generator: the sources of {} are missing in {}", code, source.string());
      return 1;
    }
    const auto info = zv::GenerateLevelInfo(*xml, *messages, code);
    if (!info) return 1;
    const auto target = output / ("HintsAnswers-" + code + ".json");
    if (!WriteIfChanged(target, zv::WriteLevelInfo(*info))) {
      spdlog::error("level_generator: cannot write {}", target.string());
      return 1;
    }
    spdlog::info("level_generator: {} levels, {} + {} messages -> {}", info->allLevels.size(),
                 info->withHintMessages.size(), info->withoutHintMessages.size(), target.string());
  }
  return 0;
}
