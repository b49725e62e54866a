#pragma once

#include <string>

namespace zv {

// How this run of the app was started: the device it pretends to be and what it
// was opened with. The game reads it through Services::Find<LaunchSettings>().
struct LaunchSettings {
  std::string language;         // locale name such as "sv_SE"; empty: English
  std::string adFill = "fill";  // the test ad network: "fill", "none" or "slow"
  std::string push;             // a push message that arrives at start, if any
  std::string notification;     // the data of the reminder the app was opened from
};

// The device language from the environment (LC_ALL, LC_MESSAGES, LANG), as the
// phone's settings would give it.
std::string LanguageFromEnvironment();

}  // namespace zv
