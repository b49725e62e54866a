#pragma once

#include <string>

namespace zv {

class Engine;

// Hands a web address to the desktop's browser (xdg-open, started without a
// shell) and logs it. Headless runs only log, so tests never open a browser.
// Only http and https addresses are opened; anything else is refused and logged.
void OpenURL(Engine& engine, const std::string& url);

// Whether `url` is an http or https address with no characters a launcher
// could read as anything else.
bool IsWebAddress(const std::string& url);

}  // namespace zv
