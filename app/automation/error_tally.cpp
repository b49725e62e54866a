/*
 * Counts error lines by adding a sink of its own to spdlog's default logger for as long as the
 * tally lives.
 */
#include "app/automation/error_tally.hpp"

#include <spdlog/spdlog.h>

#include <algorithm>

namespace zv {

class ErrorTally::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  int count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }
  std::string last() {
    std::lock_guard<std::mutex> lock(mutex_);
    return last_;
  }

 protected:
  // base_sink already holds mutex_ when it calls this, so locking it here would deadlock.
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (msg.level < spdlog::level::err) return;
    ++count_;
    // Copied, because the payload is only a view into the message.
    last_.assign(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

 private:
  int count_ = 0;
  std::string last_;
};

ErrorTally::ErrorTally() : sink_(std::make_shared<Sink>()) {
  spdlog::default_logger()->sinks().push_back(sink_);
}

ErrorTally::~ErrorTally() {
  auto& sinks = spdlog::default_logger()->sinks();
  // Compares pointers, so other sinks, including another tally's, stay attached.
  sinks.erase(std::remove(sinks.begin(), sinks.end(), sink_), sinks.end());
}

int ErrorTally::count() const {
  return sink_->count();
}

std::string ErrorTally::last() const {
  return sink_->last();
}

}  // namespace zv
