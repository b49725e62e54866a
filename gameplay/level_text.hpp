#pragma once

#include <string>

namespace zv {

// A level text as it is shown: the stored pair backslash-"n" becomes a line
// break, and "&lt;" / "&gt;" become "<" / ">". Other escapes stay as stored.
std::string CleanLevelText(std::string text);

}  // namespace zv
