#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace zv::analytics {

// One reason an asynchronous request failed. `code` is set for the service's
// own errors; other causes carry only a message.
struct RequestError {
  std::optional<int> code;
  std::string message;
};

// A request that finishes later, on the game's main loop. Its continuation runs
// once, when it finishes, or at once when it has already finished.
template <class T = std::monostate>
class AsyncResult {
 public:
  enum class Status { kPending, kCompleted, kCanceled, kFaulted };

  Status status() const { return status_; }
  const T& value() const { return value_; }
  const std::vector<RequestError>& errors() const { return errors_; }

  void Then(std::function<void(const AsyncResult&)> fn) {
    if (status_ == Status::kPending) {
      then_ = std::move(fn);
    } else {
      fn(*this);
    }
  }

  void Complete(T value) {
    value_ = std::move(value);
    Finish(Status::kCompleted);
  }
  void Cancel() { Finish(Status::kCanceled); }
  void Fail(std::vector<RequestError> errors) {
    errors_ = std::move(errors);
    Finish(Status::kFaulted);
  }

 private:
  void Finish(Status status) {
    if (status_ != Status::kPending) return;
    status_ = status;
    if (auto fn = std::exchange(then_, nullptr)) fn(*this);
  }

  Status status_ = Status::kPending;
  T value_{};
  std::vector<RequestError> errors_;
  std::function<void(const AsyncResult&)> then_;
};

template <class T = std::monostate>
using Request = std::shared_ptr<AsyncResult<T>>;

template <class T = std::monostate>
Request<T> NewRequest() {
  return std::make_shared<AsyncResult<T>>();
}

}  // namespace zv::analytics
