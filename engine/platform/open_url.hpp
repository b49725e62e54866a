#pragma once

#include <filesystem>
#include <string>

namespace zv {

class Engine;

// Hands a web address to the platform's browser (on the desktop xdg-open, started without a
// shell) and logs it. Headless runs only log, so tests never open a browser.
// Only http and https addresses are opened; anything else is refused and logged.
void OpenURL(Engine& engine, const std::string& url);

// Hands a file the game wrote itself (a shared screenshot) to the desktop's
// default application for its kind, the same way and with the same headless
// rule. Anything IsOpenableFile refuses is refused and logged.
void OpenFile(Engine& engine, const std::filesystem::path& file);

// Whether `file` is an absolute path, free of control characters, to an
// existing regular file.
bool IsOpenableFile(const std::filesystem::path& file);

// Whether `url` is an http or https address with no characters a launcher
// could read as anything else.
bool IsWebAddress(const std::string& url);

}  // namespace zv
