#pragma once

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

namespace zv {

// One language's interface texts: "string" elements with "name" and "text"
// attributes anywhere below a "Resources" root.
class StringTable {
 public:
  // Parses `xml`; a malformed document or one without a "Resources" root leaves
  // an empty table and logs why, naming `origin`.
  bool Parse(std::string_view xml, const std::string& origin);

  // The text of the first entry, in document order, named exactly `tag`.
  std::optional<std::string> Find(const std::string& tag) const;

  void Clear() {
    doc_.reset();
    root_ = {};
  }
  bool empty() const { return !root_; }

 private:
  pugi::xml_document doc_;
  pugi::xml_node root_;
};

}  // namespace zv
