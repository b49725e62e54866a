#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace zv {

using Int32Pairs = std::vector<std::pair<std::int32_t, std::int32_t>>;

// The bytes a .NET Framework BinaryFormatter writes for a
// Dictionary<int, int> that was filled by adding `entries` one at a time, in
// order, to a new dictionary. Keys are expected to be unique, as the
// dictionary itself would insist.
std::vector<std::uint8_t> WriteInt32Dictionary(const Int32Pairs& entries);

// The entries of a BinaryFormatter stream that holds exactly one
// Dictionary<int, int>, in the order the stream lists them. Whatever runtime
// wrote it (any assembly name or version in the type names) is accepted, and
// bytes after the end record are ignored, as .NET reads no further; anything
// else, damaged or hostile, gives nullopt. Never throws.
std::optional<Int32Pairs> ReadInt32Dictionary(std::span<const std::uint8_t> bytes);

}  // namespace zv
