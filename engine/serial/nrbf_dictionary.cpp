#include "engine/serial/nrbf_dictionary.hpp"

#include <array>
#include <map>
#include <new>
#include <set>
#include <string>
#include <string_view>

namespace zv {
namespace {

// Record type codes of the binary format. Only the records a BinaryFormatter
// can emit for a Dictionary<int, int> are listed; any other one is refused.
constexpr std::uint8_t kHeader = 0;
constexpr std::uint8_t kClassWithId = 1;
constexpr std::uint8_t kSystemClassWithMembersAndTypes = 4;
constexpr std::uint8_t kClassWithMembersAndTypes = 5;
constexpr std::uint8_t kBinaryArray = 7;
constexpr std::uint8_t kMemberReference = 9;
constexpr std::uint8_t kObjectNull = 10;
constexpr std::uint8_t kMessageEnd = 11;
constexpr std::uint8_t kBinaryLibrary = 12;

// Member type kinds (BinaryTypeEnumeration) and the one primitive we hold.
constexpr std::uint8_t kTypePrimitive = 0;
constexpr std::uint8_t kTypeSystemClass = 3;
constexpr std::uint8_t kTypeClass = 4;
constexpr std::uint8_t kPrimitiveInt32 = 8;

constexpr std::uint8_t kArraySingle = 0;

constexpr std::string_view kDictionaryType = "System.Collections.Generic.Dictionary`2";
constexpr std::string_view kComparerType = "System.Collections.Generic.GenericEqualityComparer`1";
constexpr std::string_view kPairType = "System.Collections.Generic.KeyValuePair`2";
constexpr std::string_view kFrameworkCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// ---------------------------------------------------------------------------
// Writing

// The bucket count a .NET Framework Dictionary has after `count` Add calls on
// a new instance. The first Add allocates GetPrime(0) = 3 buckets; an Add that
// finds the entry array full grows it to the smallest table prime >= twice
// the old size (HashHelpers.ExpandPrime). So 1..3 entries give 3, then 7, 17,
// 37, 89, 197, 431 (which is what 240 entries give), 919 ... A dictionary that
// was never added to has no buckets at all, and GetObjectData writes 0.
constexpr std::array<std::int32_t, 72> kHashPrimes = {
    3,       7,       11,      17,      23,      29,      37,      47,      59,
    71,      89,      107,     131,     163,     197,     239,     293,     353,
    431,     521,     631,     761,     919,     1103,    1327,    1597,    1931,
    2333,    2801,    3371,    4049,    4861,    5839,    7013,    8419,    10103,
    12143,   14591,   17519,   21023,   25229,   30293,   36353,   43627,   52361,
    62851,   75431,   90523,   108631,  130363,  156437,  187751,  225307,  270371,
    324449,  389357,  467237,  560689,  672827,  807403,  968897,  1162687, 1395263,
    1674319, 2009191, 2411033, 2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
constexpr std::int64_t kMaxPrimeArrayLength = 0x7FEFFFFD;

bool IsPrime(std::int64_t n) {
  if (n % 2 == 0) return n == 2;
  for (std::int64_t d = 3; d * d <= n; d += 2) {
    if (n % d == 0) return false;
  }
  return true;
}

// Past the table .NET searches odd numbers, skipping primes p with
// (p - 1) % 101 == 0 because 101 is its rehash multiplier.
std::int64_t GetPrime(std::int64_t min) {
  for (std::int32_t p : kHashPrimes) {
    if (p >= min) return p;
  }
  for (std::int64_t n = min | 1; n < 0x7FFFFFFF; n += 2) {
    if (IsPrime(n) && (n - 1) % 101 != 0) return n;
  }
  return min;
}

std::int32_t BucketCountAfterAdds(std::size_t count) {
  if (count == 0) return 0;
  std::int64_t size = GetPrime(0);
  while (size < static_cast<std::int64_t>(count)) {
    const std::int64_t doubled = 2 * size;
    size = (doubled > kMaxPrimeArrayLength && size < kMaxPrimeArrayLength) ? kMaxPrimeArrayLength
                                                                           : GetPrime(doubled);
    if (size >= kMaxPrimeArrayLength) break;
  }
  return static_cast<std::int32_t>(size);
}

class ByteWriter {
 public:
  void Byte(std::uint8_t b) { out_.push_back(b); }
  void Int32(std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8)
      out_.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  // LengthPrefixedString: the UTF-8 byte count in 7-bit groups, low first.
  void String(std::string_view s) {
    auto length = static_cast<std::uint32_t>(s.size());
    do {
      std::uint8_t group = length & 0x7F;
      length >>= 7;
      if (length != 0) group |= 0x80;
      out_.push_back(group);
    } while (length != 0);
    out_.insert(out_.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> Take() { return std::move(out_); }

 private:
  std::vector<std::uint8_t> out_;
};

std::string FrameworkInt32Argument() {
  return "[System.Int32, " + std::string(kFrameworkCoreLibrary) + "]";
}

}  // namespace

std::vector<std::uint8_t> WriteInt32Dictionary(const Int32Pairs& entries) {
  const std::string arg = FrameworkInt32Argument();
  const std::string dictionaryName = std::string(kDictionaryType) + "[" + arg + "," + arg + "]";
  const std::string comparerName = std::string(kComparerType) + "[" + arg + "]";
  const std::string pairName = std::string(kPairType) + "[" + arg + "," + arg + "]";
  const bool hasPairs = !entries.empty();

  // Object ids follow the writer's single counter: the dictionary is 1, the
  // comparer and the pair array are scheduled as its members (2 and 3), and
  // the pairs, being value types written inline, take the negated next
  // values (-4, -5, ...). mscorlib types need no library record.
  constexpr std::int32_t kRootId = 1;
  constexpr std::int32_t kComparerId = 2;
  constexpr std::int32_t kArrayId = 3;
  constexpr std::int32_t kFirstPairId = -4;

  ByteWriter w;
  w.Byte(kHeader);
  w.Int32(kRootId);
  w.Int32(-1);  // no header object
  w.Int32(1);   // format major version
  w.Int32(0);   // format minor version

  // The dictionary is ISerializable: its members are what GetObjectData adds.
  // That adds "KeyValuePairs" only when the dictionary has buckets, so an
  // empty one has three members (the fourth is absent, not null) and
  // HashSize 0.
  w.Byte(kSystemClassWithMembersAndTypes);
  w.Int32(kRootId);
  w.String(dictionaryName);
  w.Int32(hasPairs ? 4 : 3);
  w.String("Version");
  w.String("Comparer");
  w.String("HashSize");
  if (hasPairs) w.String("KeyValuePairs");
  w.Byte(kTypePrimitive);
  w.Byte(kTypeSystemClass);
  w.Byte(kTypePrimitive);
  if (hasPairs) w.Byte(kTypeSystemClass);
  w.Byte(kPrimitiveInt32);
  w.String(comparerName);
  w.Byte(kPrimitiveInt32);
  if (hasPairs) w.String(pairName + "[]");
  // Version counts modifications, and each Add is one.
  w.Int32(static_cast<std::int32_t>(entries.size()));
  w.Byte(kMemberReference);
  w.Int32(kComparerId);
  w.Int32(BucketCountAfterAdds(entries.size()));
  if (hasPairs) {
    w.Byte(kMemberReference);
    w.Int32(kArrayId);
  }

  w.Byte(kSystemClassWithMembersAndTypes);
  w.Int32(kComparerId);
  w.String(comparerName);
  w.Int32(0);

  if (hasPairs) {
    w.Byte(kBinaryArray);
    w.Int32(kArrayId);
    w.Byte(kArraySingle);
    w.Int32(1);  // rank
    w.Int32(static_cast<std::int32_t>(entries.size()));
    w.Byte(kTypeSystemClass);
    w.String(pairName);
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const auto id = static_cast<std::int32_t>(kFirstPairId - static_cast<std::int64_t>(i));
      if (i == 0) {
        w.Byte(kSystemClassWithMembersAndTypes);
        w.Int32(id);
        w.String(pairName);
        w.Int32(2);
        w.String("key");
        w.String("value");
        w.Byte(kTypePrimitive);
        w.Byte(kTypePrimitive);
        w.Byte(kPrimitiveInt32);
        w.Byte(kPrimitiveInt32);
      } else {
        // Later pairs reuse the first pair's metadata.
        w.Byte(kClassWithId);
        w.Int32(id);
        w.Int32(kFirstPairId);
      }
      w.Int32(entries[i].first);
      w.Int32(entries[i].second);
    }
  }

  w.Byte(kMessageEnd);
  return w.Take();
}

// ---------------------------------------------------------------------------
// Reading

namespace {

bool Consume(std::string_view& s, std::string_view prefix) {
  if (s.substr(0, prefix.size()) != prefix) return false;
  s.remove_prefix(prefix.size());
  return true;
}

// Whether `name` spells the generic type `generic` over `arity` System.Int32
// arguments, then `suffix`. Each argument may name any assembly, so streams
// from other runtimes (System.Private.CoreLib, other versions) match too.
bool IsInt32Generic(std::string_view name, std::string_view generic, int arity,
                    std::string_view suffix = {}) {
  if (!Consume(name, generic) || !Consume(name, "[")) return false;
  for (int i = 0; i < arity; ++i) {
    if (i > 0 && !Consume(name, ",")) return false;
    if (!Consume(name, "[System.Int32")) return false;
    const std::size_t close = name.find(']');
    if (close == std::string_view::npos) return false;
    const std::string_view assembly = name.substr(0, close);
    if (!assembly.empty() && (assembly.front() != ',' || assembly.find('[') != assembly.npos)) {
      return false;
    }
    name.remove_prefix(close + 1);
  }
  return Consume(name, "]") && name == suffix;
}

// A record walker for the subset of the format that a Dictionary<int, int>
// can be written in. It first reads every record into an id table, since
// references may point forwards, and only then checks the object graph's
// shape. Every allocation is driven by bytes actually read, never by what a
// count field claims.
class StreamReader {
 public:
  explicit StreamReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::optional<Int32Pairs> Read() {
    if (!ReadStream()) return std::nullopt;
    return Extract();
  }

 private:
  struct Value {
    enum class Kind { kNull, kInt32, kReference };
    Kind kind = Kind::kNull;
    std::int32_t number = 0;  // the int, or the referenced object id
  };
  struct Member {
    std::string name;
    std::uint8_t type = 0;
  };
  struct ClassInfo {
    std::string name;
    std::vector<Member> members;
  };
  struct Object {
    bool isArray = false;
    std::size_t classIndex = 0;  // classes only
    std::string elementType;     // arrays only
    std::vector<Value> values;   // members in declared order, or elements
  };

  // Deep enough for every legal nesting here (dictionary, array, pair),
  // shallow enough that hostile nesting cannot exhaust the stack.
  static constexpr int kMaxDepth = 8;

  std::size_t Remaining() const { return bytes_.size() - pos_; }

  bool ReadByte(std::uint8_t& out) {
    if (Remaining() < 1) return false;
    out = bytes_[pos_++];
    return true;
  }

  bool ReadInt32(std::int32_t& out) {
    if (Remaining() < 4) return false;
    std::uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<std::uint32_t>(bytes_[pos_ + i]) << (8 * i);
    pos_ += 4;
    out = static_cast<std::int32_t>(u);
    return true;
  }

  // Counts are non-negative and, as each counted item takes at least a byte,
  // never more than the bytes left.
  bool ReadCount(std::int32_t& out) {
    return ReadInt32(out) && out >= 0 && static_cast<std::size_t>(out) <= Remaining();
  }

  bool ReadString(std::string& out) {
    std::uint32_t length = 0;
    for (int i = 0;; ++i) {
      std::uint8_t group = 0;
      if (!ReadByte(group)) return false;
      // The fifth group may only carry the top bits of a 31-bit length.
      if (i == 4 && group > 0x07) return false;
      length |= static_cast<std::uint32_t>(group & 0x7F) << (7 * i);
      if ((group & 0x80) == 0) break;
    }
    if (length > Remaining()) return false;
    out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
    pos_ += length;
    return true;
  }

  bool ReadStream() {
    std::uint8_t record = 0;
    std::int32_t headerId = 0;
    std::int32_t major = 0;
    std::int32_t minor = 0;
    if (!ReadByte(record) || record != kHeader || !ReadInt32(rootId_) || !ReadInt32(headerId) ||
        !ReadInt32(major) || !ReadInt32(minor) || major != 1 || minor != 0 || rootId_ == 0) {
      return false;
    }
    for (;;) {
      if (!ReadByte(record)) return false;
      if (record == kMessageEnd) break;
      std::int32_t id = 0;
      switch (record) {
        case kBinaryLibrary:
          if (!ReadLibrary()) return false;
          break;
        case kClassWithId:
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
          if (!ReadClass(record, 0, id)) return false;
          break;
        case kBinaryArray:
          if (!ReadArray(0, id)) return false;
          break;
        default:
          return false;
      }
    }
    // .NET stops at the end record and never looks further, so whatever
    // follows it (padding, a file not truncated when rewritten) is not ours.
    for (std::int32_t ref : references_) {
      if (!objects_.contains(ref)) return false;
    }
    return true;
  }

  bool ReadLibrary() {
    std::int32_t id = 0;
    std::string name;
    return ReadInt32(id) && ReadString(name) && libraries_.insert(id).second;
  }

  bool ReadKnownLibrary() {
    std::int32_t id = 0;
    return ReadInt32(id) && libraries_.contains(id);
  }

  // A claimed object id must be new; the placeholder goes in before the
  // values are read so that a nested record cannot reuse its parent's id.
  Object* NewObject(std::int32_t id) {
    if (id == 0) return nullptr;
    auto [it, fresh] = objects_.try_emplace(id);
    return fresh ? &it->second : nullptr;
  }

  bool ReadClass(std::uint8_t record, int depth, std::int32_t& id) {
    std::size_t classIndex = 0;
    if (!ReadInt32(id)) return false;
    if (record == kClassWithId) {
      std::int32_t metadataId = 0;
      if (!ReadInt32(metadataId)) return false;
      const auto found = metadataByObject_.find(metadataId);
      if (found == metadataByObject_.end()) return false;
      classIndex = found->second;
    } else {
      ClassInfo info;
      std::int32_t count = 0;
      if (!ReadString(info.name) || !ReadCount(count)) return false;
      for (std::int32_t i = 0; i < count; ++i) {
        Member member;
        if (!ReadString(member.name)) return false;
        info.members.push_back(std::move(member));
      }
      for (Member& member : info.members) {
        if (!ReadByte(member.type)) return false;
      }
      for (const Member& member : info.members) {
        if (!ReadAdditionalTypeInfo(member.type)) return false;
      }
      if (record == kClassWithMembersAndTypes && !ReadKnownLibrary()) return false;
      classIndex = classes_.size();
      classes_.push_back(std::move(info));
      if (!metadataByObject_.try_emplace(id, classIndex).second) return false;
    }
    Object* object = NewObject(id);
    if (object == nullptr) return false;
    object->classIndex = classIndex;
    // classes_ may grow while nested records are read, so index it afresh.
    for (std::size_t i = 0; i < classes_[classIndex].members.size(); ++i) {
      Value value;
      if (classes_[classIndex].members[i].type == kTypePrimitive) {
        value.kind = Value::Kind::kInt32;
        if (!ReadInt32(value.number)) return false;
      } else if (!ReadObjectValue(depth + 1, value)) {
        return false;
      }
      object->values.push_back(value);
    }
    return true;
  }

  // Only Int32 primitives and class-typed members occur in this graph.
  bool ReadAdditionalTypeInfo(std::uint8_t type) {
    std::string className;
    switch (type) {
      case kTypePrimitive: {
        std::uint8_t primitive = 0;
        return ReadByte(primitive) && primitive == kPrimitiveInt32;
      }
      case kTypeSystemClass:
        return ReadString(className);
      case kTypeClass:
        return ReadString(className) && ReadKnownLibrary();
      default:
        return false;
    }
  }

  bool ReadArray(int depth, std::int32_t& id) {
    std::uint8_t arrayType = 0;
    std::int32_t rank = 0;
    std::int32_t length = 0;
    std::uint8_t elementType = 0;
    std::string elementName;
    if (!ReadInt32(id) || !ReadByte(arrayType) || arrayType != kArraySingle || !ReadInt32(rank) ||
        rank != 1 || !ReadCount(length) || !ReadByte(elementType)) {
      return false;
    }
    if (elementType == kTypeSystemClass) {
      if (!ReadString(elementName)) return false;
    } else if (elementType != kTypeClass || !ReadString(elementName) || !ReadKnownLibrary()) {
      return false;
    }
    Object* object = NewObject(id);
    if (object == nullptr) return false;
    object->isArray = true;
    object->elementType = std::move(elementName);
    for (std::int32_t i = 0; i < length; ++i) {
      Value value;
      if (!ReadObjectValue(depth + 1, value)) return false;
      object->values.push_back(value);
    }
    return true;
  }

  // The value of a class-typed member or array element: a reference, a null,
  // or an object written in place, any of them after library records.
  bool ReadObjectValue(int depth, Value& out) {
    if (depth > kMaxDepth) return false;
    std::uint8_t record = 0;
    if (!ReadByte(record)) return false;
    while (record == kBinaryLibrary) {
      if (!ReadLibrary() || !ReadByte(record)) return false;
    }
    std::int32_t id = 0;
    switch (record) {
      case kMemberReference:
        if (!ReadInt32(id)) return false;
        references_.push_back(id);
        break;
      case kObjectNull:
        out.kind = Value::Kind::kNull;
        return true;
      case kClassWithId:
      case kSystemClassWithMembersAndTypes:
      case kClassWithMembersAndTypes:
        if (!ReadClass(record, depth, id)) return false;
        break;
      case kBinaryArray:
        if (!ReadArray(depth, id)) return false;
        break;
      default:
        return false;
    }
    out.kind = Value::Kind::kReference;
    out.number = id;
    return true;
  }

  // ---- shape checks, on the complete table

  const Object* Referenced(const Value& value) const {
    if (value.kind != Value::Kind::kReference) return nullptr;
    const auto found = objects_.find(value.number);
    return found == objects_.end() ? nullptr : &found->second;
  }

  const ClassInfo* ClassOf(const Object* object) const {
    return object == nullptr || object->isArray ? nullptr : &classes_[object->classIndex];
  }

  // Member values by name; false when a name repeats or is not in `allowed`.
  bool MembersByName(const Object& object, std::span<const std::string_view> allowed,
                     std::map<std::string_view, Value>& out) const {
    const ClassInfo& info = classes_[object.classIndex];
    for (std::size_t i = 0; i < info.members.size(); ++i) {
      const std::string_view name = info.members[i].name;
      bool known = false;
      for (std::string_view a : allowed) known = known || a == name;
      if (!known || !out.try_emplace(name, object.values[i]).second) return false;
    }
    return true;
  }

  static bool IsInt(const std::map<std::string_view, Value>& members, std::string_view name) {
    const auto found = members.find(name);
    return found != members.end() && found->second.kind == Value::Kind::kInt32;
  }

  std::optional<Int32Pairs> Extract() const {
    const auto rootIt = objects_.find(rootId_);
    if (rootIt == objects_.end()) return std::nullopt;
    const ClassInfo* root = ClassOf(&rootIt->second);
    if (root == nullptr || !IsInt32Generic(root->name, kDictionaryType, 2)) return std::nullopt;

    constexpr std::array<std::string_view, 4> kDictionaryMembers = {"Version", "Comparer",
                                                                    "HashSize", "KeyValuePairs"};
    std::map<std::string_view, Value> members;
    if (!MembersByName(rootIt->second, kDictionaryMembers, members)) return std::nullopt;
    if (!IsInt(members, "Version") || !IsInt(members, "HashSize")) return std::nullopt;
    const std::int32_t hashSize = members["HashSize"].number;
    if (hashSize < 0) return std::nullopt;

    const auto comparerIt = members.find("Comparer");
    if (comparerIt == members.end()) return std::nullopt;
    const ClassInfo* comparer = ClassOf(Referenced(comparerIt->second));
    if (comparer == nullptr || !IsInt32Generic(comparer->name, kComparerType, 1)) {
      return std::nullopt;
    }

    Int32Pairs pairs;
    const auto pairsIt = members.find("KeyValuePairs");
    if (pairsIt == members.end() || pairsIt->second.kind == Value::Kind::kNull) {
      // .NET itself refuses a dictionary that has buckets but no pairs.
      if (hashSize != 0) return std::nullopt;
      return pairs;
    }
    const Object* array = Referenced(pairsIt->second);
    if (array == nullptr || !array->isArray || !IsInt32Generic(array->elementType, kPairType, 2)) {
      return std::nullopt;
    }
    // With no buckets .NET would drop the pairs; such a file is inconsistent.
    if (hashSize == 0 && !array->values.empty()) return std::nullopt;

    constexpr std::array<std::string_view, 2> kPairMembers = {"key", "value"};
    std::set<std::int32_t> keys;
    for (const Value& element : array->values) {
      const Object* pairObject = Referenced(element);
      const ClassInfo* pair = ClassOf(pairObject);
      if (pair == nullptr || !IsInt32Generic(pair->name, kPairType, 2)) return std::nullopt;
      std::map<std::string_view, Value> fields;
      if (!MembersByName(*pairObject, kPairMembers, fields) || !IsInt(fields, "key") ||
          !IsInt(fields, "value")) {
        return std::nullopt;
      }
      const std::int32_t key = fields["key"].number;
      if (!keys.insert(key).second) return std::nullopt;
      pairs.emplace_back(key, fields["value"].number);
    }
    return pairs;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
  std::int32_t rootId_ = 0;
  std::set<std::int32_t> libraries_;
  std::vector<ClassInfo> classes_;
  std::map<std::int32_t, std::size_t> metadataByObject_;
  std::map<std::int32_t, Object> objects_;
  std::vector<std::int32_t> references_;
};

}  // namespace

std::optional<Int32Pairs> ReadInt32Dictionary(std::span<const std::uint8_t> bytes) {
  try {
    return StreamReader(bytes).Read();
  } catch (const std::bad_alloc&) {
    // Allocation is bounded by the input's size, but a huge input on a small
    // device can still run out; treat it like any unreadable file.
    return std::nullopt;
  }
}

}  // namespace zv
