#pragma once

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>
#include <string>

namespace zv {

// Counts what the game logs at error level or worse while it is attached to the
// default logger, and keeps the latest such line, so that a check can say what
// went wrong and not only that something did.
class ErrorTally {
 public:
  ErrorTally();
  ~ErrorTally();
  ErrorTally(const ErrorTally&) = delete;
  ErrorTally& operator=(const ErrorTally&) = delete;

  int count() const;
  std::string last() const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace zv
