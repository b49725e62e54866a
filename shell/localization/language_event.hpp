#pragma once

#include <functional>
#include <map>
#include <string>

namespace zv {

// A class-wide event with the new language code. Handlers are kept by the id
// Subscribe returns; one raise reaches the handlers subscribed when it began.
class LanguageChangedEvent {
 public:
  using Handler = std::function<void(const std::string&)>;

  int Subscribe(Handler handler);
  void Unsubscribe(int id);
  bool empty() const { return handlers_.empty(); }
  void Raise(const std::string& langCode);

 private:
  std::map<int, Handler> handlers_;
  int nextId_ = 1;
};

}  // namespace zv
