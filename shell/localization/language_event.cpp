#include "shell/localization/language_event.hpp"

namespace zv {

int LanguageChangedEvent::Subscribe(Handler handler) {
  const int id = nextId_++;
  handlers_.emplace(id, std::move(handler));
  return id;
}

void LanguageChangedEvent::Unsubscribe(int id) {
  handlers_.erase(id);
}

void LanguageChangedEvent::Raise(const std::string& langCode) {
  // A handler may unsubscribe itself or others while the event runs.
  const auto snapshot = handlers_;
  for (const auto& [id, handler] : snapshot) {
    if (handlers_.count(id)) handler(langCode);
  }
}

}  // namespace zv
