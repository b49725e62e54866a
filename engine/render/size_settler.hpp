#pragma once

#include <string>
#include <unordered_map>

namespace zv {

// Pictures and labels are rasterised at the pixel size they land on, which keeps
// them sharp; but a scale animation lands on a new size every frame, and
// rasterising each one costs more than the frame. So a new size is made only
// once it has been asked for `frames` frames in a row; until then the last
// texture made for the same thing stands in, stretched to fit.
class SizeSettler {
 public:
  explicit SizeSettler(int frames) : frames_(frames) {}

  // Starts the next frame and forgets sizes not asked for lately.
  void NextFrame();
  // Whether the texture `key` (one size of `identity`) should be made now.
  bool Settled(const std::string& key);
  // The key last made for `identity`, or null.
  const std::string* Last(const std::string& identity) const;
  void Made(const std::string& identity, const std::string& key) { last_[identity] = key; }

 private:
  struct Seen {
    long frame = 0;
    int run = 0;
  };
  int frames_;
  long frame_ = 0;
  std::unordered_map<std::string, Seen> seen_;
  std::unordered_map<std::string, std::string> last_;
};

}  // namespace zv
