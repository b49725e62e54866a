#pragma once

#include "engine/core/component.hpp"
#include "engine/core/fields.hpp"
#include "engine/ui/graphic.hpp"

namespace zv {

// The settings' switch for the two daily reminders. Whether they are on is
// whether they are pending, so the switch needs no key of its own and shows
// the truth even after the reminders file was lost.
class DailyReminderToggle : public Component {
 public:
  Ref<Text> stateLabel;

  static void Describe(FieldSet& f);
  void OnEnable() override { Refresh(); }

  void Toggle();

 private:
  bool RemindersOn();
  void Refresh();
};

}  // namespace zv
