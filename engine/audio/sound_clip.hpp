#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include "engine/audio/wav_info.hpp"

namespace zv {

// A sound the game can play, known by its name (the file's stem). It holds no
// samples: the mixer loads those on first play, so a silent run never does.
class SoundClip {
 public:
  SoundClip(std::string name, std::filesystem::path file, WavInfo info)
      : name_(std::move(name)), file_(std::move(file)), info_(info) {}

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  const WavInfo& info() const { return info_; }
  // In seconds.
  double length() const { return info_.seconds(); }

 private:
  std::string name_;
  std::filesystem::path file_;
  WavInfo info_;
};

}  // namespace zv
