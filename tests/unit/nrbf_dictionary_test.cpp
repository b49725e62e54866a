/*
 * Tests WriteInt32Dictionary and ReadInt32Dictionary against streams put together field by field.
 * Bytes appends single fields, Build turns a Recipe into a whole stream, and Cursor takes the
 * writer's output apart again. A Recipe with three entries and otherwise default knobs equals the
 * writer's output byte for byte, so a reader test can change a knob or patch a few bytes and know
 * what caused the result. The write tests check layout, version and bucket count; the read tests
 * go through variants to accept, then through truncated, damaged and foreign streams to refuse.
 */
#include "engine/serial/nrbf_dictionary.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>

namespace zv {
namespace {

// Every expectation below is built from the record layouts of the binary
// format and from what a .NET Framework BinaryFormatter does with a
// Dictionary<int, int>, independently of the writer under test.

constexpr const char* kFramework =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr const char* kCoreLib =
    "System.Private.CoreLib, Version=8.0.0.0, Culture=neutral, PublicKeyToken=7cec85d7bea7798e";

// The assembly name holds commas itself, so each argument gets its own brackets inside the outer
// pair of the generic type.
std::string Arg(const std::string& assembly, const std::string& type = "System.Int32") {
  return "[" + type + ", " + assembly + "]";
}
// Only the key argument can vary; the value argument is System.Int32 in every name built here.
std::string DictionaryName(const std::string& assembly,
                           const std::string& keyType = "System.Int32") {
  return "System.Collections.Generic.Dictionary`2[" + Arg(assembly, keyType) + "," + Arg(assembly) +
         "]";
}
std::string ComparerName(const std::string& assembly) {
  return "System.Collections.Generic.GenericEqualityComparer`1[" + Arg(assembly) + "]";
}
// The bare name is used for the pair records and for the element type of the array. The type of
// the KeyValuePairs member is this name with "[]" appended.
std::string PairName(const std::string& assembly) {
  return "System.Collections.Generic.KeyValuePair`2[" + Arg(assembly) + "," + Arg(assembly) + "]";
}

// Little-endian fields and 7-bit length-prefixed strings, appended by hand.
struct Bytes {
  std::vector<std::uint8_t> data;
  Bytes& U8(std::uint8_t v) {
    data.push_back(v);
    return *this;
  }
  // Lowest byte first, with negative values in two's complement: -4 is written as FC FF FF FF.
  Bytes& I32(std::int32_t v) {
    for (int i = 0; i < 4; ++i)
      data.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
    return *this;
  }
  // The prefix counts bytes, not characters, and holds seven bits per byte, lowest group first,
  // with the top bit set while more follow. A length of 200 is written as C8 01: the low seven
  // bits 48 with the top bit set, then 200 >> 7 = 1. The assembly-qualified names here are long
  // enough to need two bytes.
  Bytes& Str(const std::string& s) {
    std::uint32_t n = static_cast<std::uint32_t>(s.size());
    while (n >= 0x80) {
      data.push_back(static_cast<std::uint8_t>(n | 0x80));
      n >>= 7;
    }
    data.push_back(static_cast<std::uint8_t>(n));
    data.insert(data.end(), s.begin(), s.end());
    return *this;
  }
  // Appends bytes without a length prefix, which lets a test put something behind a finished
  // stream.
  Bytes& Raw(const std::vector<std::uint8_t>& more) {
    data.insert(data.end(), more.begin(), more.end());
    return *this;
  }
};

// Reads fields back off a stream, failing the test instead of overrunning.
class Cursor {
 public:
  explicit Cursor(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
  // Past the end this reports a failure and returns 0, so callers need no check of their own.
  std::uint8_t U8() {
    if (pos_ + 1 > bytes_.size()) return Overrun();
    return bytes_[pos_++];
  }
  std::int32_t I32() {
    std::uint32_t v = 0;
    // The cast comes before the shift because a plain byte would be promoted to a signed int, and
    // its top bit would be shifted into the sign.
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(U8()) << (8 * i);
    return static_cast<std::int32_t>(v);
  }
  std::string Str() {
    std::uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      // If the stream ends inside the prefix, U8 returns 0; its clear top bit ends the loop.
      const std::uint8_t b = U8();
      n |= static_cast<std::uint32_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0 || shift > 28) break;
    }
    // The range is checked before the iterators are formed, since the length comes from the
    // stream. The comma operator records the failure, then gives back an empty string.
    if (pos_ + n > bytes_.size()) return Overrun(), std::string();
    std::string s(bytes_.begin() + static_cast<std::ptrdiff_t>(pos_),
                  bytes_.begin() + static_cast<std::ptrdiff_t>(pos_ + n));
    pos_ += n;
    return s;
  }
  // Also true after an overrun, but by then the test has failed already.
  bool AtEnd() const { return pos_ == bytes_.size(); }

 private:
  // Jumping to the end makes later reads fail too, instead of picking up bytes at a wrong offset.
  // ADD_FAILURE does not stop the test, so a value still has to be returned.
  std::uint8_t Overrun() {
    ADD_FAILURE() << "stream ends early at " << pos_;
    pos_ = bytes_.size();
    return 0;
  }
  // Held by reference, so the vector must outlive the cursor. The tests keep the stream in a named
  // variable or pass it as an argument for that reason.
  const std::vector<std::uint8_t>& bytes_;
  std::size_t pos_ = 0;
};

// Record and type codes, as the format documents them.
enum : std::uint8_t {
  kHeader = 0,
  kClassWithId = 1,
  kSystemClass = 4,
  kClass = 5,
  kArray = 7,
  kPrimitiveTyped = 8,
  kReference = 9,
  kNull = 10,
  kEnd = 11,
  kLibrary = 12,
  kArraySinglePrimitive = 15,
};
// The kind of a member, or of an array's elements. The code decides what additional info follows:
// a primitive code, a class name, or a class name with a library id. Codes are written for all
// members first, and the infos come after them in the same order.
enum : std::uint8_t {
  kTypePrimitive = 0,
  kTypeString = 1,
  kTypeSystemClass = 3,
  kTypeClass = 4,
  kTypePrimitiveArray = 7
};
// kInt64 occurs only in the stream with long keys, which the reader must refuse.
enum : std::uint8_t { kInt32 = 8, kInt64 = 9 };

// A dictionary stream with knobs for the variations a reader must take (or
// refuse). Ids: dictionary 1, comparer 2, array 3, library 9, pairs -4, -5...
// (or 100, 101... when written as separate records after the array).
struct Recipe {
  // Written in this order. The number of entries also becomes the Version value and the array
  // length.
  Int32Pairs entries;
  std::string assembly = kFramework;  // the assembly every System.Int32 names
  std::string library;                // non-empty: types live in this library record
  // Changes the key argument in the dictionary's type name only; the pairs and the comparer keep
  // System.Int32.
  std::string keyType = "System.Int32";
  bool arrayBeforeComparer = false;
  bool pairsByReference = false;
  // True: pairs after the first point back to the first one's metadata. False: each pair repeats
  // the type name, member names and member types.
  bool pairMetadataReused = true;
  bool hashSizeFirst = false;
  bool pairsMember = true;  // false: only Version, Comparer and HashSize
  // Not derived from the entries. Three buckets suit one to three entries; for another count the
  // test has to set the matching number if it wants the writer's bytes.
  std::int32_t hashSize = 3;
  // Only the reference changes, as the comparer record itself keeps id 2. Any other number
  // therefore makes the reference point at the wrong object or at none.
  std::int32_t comparerRef = 2;
  std::int32_t pairsRef = 3;  // 0: the member is written as null
};

constexpr std::int32_t kLibraryId = 9;

// Writes the header, an optional library record, the dictionary with references to its comparer
// and array, then those two records and the end record. Nothing is validated, so a Recipe may
// describe a contradictory stream, which is what the refusal tests rely on.
std::vector<std::uint8_t> Build(const Recipe& r) {
  const bool lib = !r.library.empty();
  const std::string pair = PairName(r.assembly);
  Bytes b;
  // One type byte and four 32-bit fields: root id 1, header id -1, version 1.0. That makes 17
  // bytes, so the next record starts at offset 17.
  b.U8(kHeader).I32(1).I32(-1).I32(1).I32(0);
  if (lib) b.U8(kLibrary).I32(kLibraryId).Str(r.library);

  // A class-typed member's additional info: a name, plus a library id when
  // the type is not in the system library.
  const auto classInfo = [&](const std::string& name) {
    b.Str(name);
    if (lib) b.I32(kLibraryId);
  };
  // The member type code and the record type must change together: with a library, both the class
  // info and the class record carry its id, and without one neither does.
  const std::uint8_t classType = lib ? kTypeClass : kTypeSystemClass;
  const std::uint8_t classRecord = lib ? kClass : kSystemClass;

  b.U8(classRecord).I32(1).Str(DictionaryName(r.assembly, r.keyType));
  std::vector<std::string> names = {"Version", "Comparer", "HashSize"};
  // The type codes, infos and values below are all written by walking this list, so changing the
  // order here keeps the four parts consistent.
  if (r.hashSizeFirst) names = {"HashSize", "Version", "Comparer"};
  if (r.pairsMember) names.push_back("KeyValuePairs");
  b.I32(static_cast<std::int32_t>(names.size()));
  for (const auto& n : names) b.Str(n);
  for (const auto& n : names)
    b.U8(n == "Version" || n == "HashSize" ? std::uint8_t{kTypePrimitive} : classType);
  for (const auto& n : names) {
    if (n == "Version" || n == "HashSize") b.U8(kInt32);
    if (n == "Comparer") classInfo(ComparerName(r.assembly));
    if (n == "KeyValuePairs") classInfo(pair + "[]");
  }
  // The library id of the class record itself comes after all member infos and before the first
  // value.
  if (lib) b.I32(kLibraryId);
  for (const auto& n : names) {
    // Version counts modifications; filling a new dictionary with n Add calls leaves it at n.
    if (n == "Version") b.I32(static_cast<std::int32_t>(r.entries.size()));
    if (n == "HashSize") b.I32(r.hashSize);
    if (n == "Comparer") b.U8(kReference).I32(r.comparerRef);
    if (n == "KeyValuePairs") {
      if (r.pairsRef == 0) {
        b.U8(kNull);
      } else {
        // The target comes later in the stream, so a reader cannot resolve this id on the spot and
        // has to remember it.
        b.U8(kReference).I32(r.pairsRef);
      }
    }
  }

  // A class without members: its record is just id, name and a count of 0, plus the library id if
  // there is one.
  const auto comparer = [&] {
    b.U8(classRecord).I32(2).Str(ComparerName(r.assembly)).I32(0);
    if (lib) b.I32(kLibraryId);
  };
  // Here firstId is the id given to entry 0, whose record carries the metadata the others reuse.
  // It must be that entry's real id: -4 for pairs inside the array, 100 for pairs written as
  // separate records.
  const auto pairRecord = [&](std::size_t i, std::int32_t id, std::int32_t firstId) {
    if (i > 0 && r.pairMetadataReused) {
      b.U8(kClassWithId).I32(id).I32(firstId);
    } else {
      b.U8(classRecord).I32(id).Str(pair).I32(2).Str("key").Str("value");
      b.U8(kTypePrimitive).U8(kTypePrimitive).U8(kInt32).U8(kInt32);
      if (lib) b.I32(kLibraryId);
    }
    b.I32(r.entries[i].first).I32(r.entries[i].second);
  };
  const auto array = [&] {
    // With the member absent or null nothing refers to an array, so none is written. A wrong but
    // non-zero pairsRef still leaves the array in the stream under id 3.
    if (!r.pairsMember || r.pairsRef == 0) return;
    // Id 3, kind 0 for a single-dimensional array, rank 1, then one length for that dimension. The
    // element type and its info follow, then the elements.
    b.U8(kArray).I32(3).U8(0).I32(1).I32(static_cast<std::int32_t>(r.entries.size()));
    b.U8(classType);
    classInfo(pair);
    for (std::size_t i = 0; i < r.entries.size(); ++i) {
      // By reference, the array body holds only ids 100, 101 and so on, and the pair records
      // follow once all references are out. Otherwise each record sits in the array itself, with
      // ids -4, -5, -6 for three entries.
      if (r.pairsByReference) {
        b.U8(kReference).I32(100 + static_cast<std::int32_t>(i));
      } else {
        pairRecord(i, -4 - static_cast<std::int32_t>(i), -4);
      }
    }
    if (r.pairsByReference) {
      for (std::size_t i = 0; i < r.entries.size(); ++i) {
        pairRecord(i, 100 + static_cast<std::int32_t>(i), 100);
      }
    }
  };
  // Both records are reached by id from the dictionary, so either order describes the same object.
  if (r.arrayBeforeComparer) {
    array();
    comparer();
  } else {
    comparer();
    array();
  }
  b.U8(kEnd);
  return b.data;
}

// Exactly fills three buckets, matching Recipe's default hashSize. It covers a zero pair, a
// negative key and the largest value.
const Int32Pairs kThree = {{0, 0}, {12, 17}, {-5, 2147483647}};

Recipe ThreeEntries() {
  Recipe r;
  r.entries = kThree;
  return r;
}

// The game's own map: identity outside 12..143, each block shuffled.
Int32Pairs GameLikeMap() {
  // Gives 20 blocks of 12, so keys 0 to 239. Blocks 1 to 11 cover 12..143 and are shuffled within
  // themselves: the keys of block 3 map to a permutation of 36..47. How std::shuffle uses the
  // generator differs between standard libraries, so no test may depend on the exact values
  // despite the fixed seed.
  Int32Pairs map;
  std::mt19937 random(7);
  for (int block = 0; block < 20; ++block) {
    std::vector<int> values(12);
    std::iota(values.begin(), values.end(), block * 12);
    if (block >= 1 && block < 12) std::shuffle(values.begin(), values.end(), random);
    for (int i = 0; i < 12; ++i)
      map.emplace_back(block * 12 + i, values[static_cast<std::size_t>(i)]);
  }
  return map;
}

// ---------------------------------------------------------------------------

TEST(NrbfDictionaryWrite, RoundTripsThroughTheReader) {
  // The keys step by 7919 from -3000000 to 4911081, so they cross zero and never repeat; a
  // repeated key would be refused by the reader.
  Int32Pairs many;
  for (int i = 0; i < 1000; ++i) many.emplace_back(i * 7919 - 3000000, -i);
  // The smallest int is spelled as a subtraction because 2147483648 does not fit an int literal.
  const std::vector<Int32Pairs> cases = {
      {},
      {{1, 1}},
      kThree,
      {{-2147483647 - 1, 2147483647}, {2147483647, -2147483647 - 1}},
      GameLikeMap(),
      many};
  for (const auto& entries : cases) {
    const auto read = ReadInt32Dictionary(WriteInt32Dictionary(entries));
    // Must be an ASSERT: the next line dereferences the optional, which may not be done when it is
    // empty.
    ASSERT_TRUE(read.has_value()) << entries.size() << " entries";
    EXPECT_EQ(*read, entries);
  }
}

// Each Cursor call moves on, so the expectations have to stay in stream order, and one wrong
// length makes those after it fail as well. Two entries are the fewest that show both pair forms,
// full metadata and reuse.
TEST(NrbfDictionaryWrite, LaysOutTheRecordsAsBinaryFormatterDoes) {
  const std::string arg = Arg(kFramework);
  const std::string pair = "System.Collections.Generic.KeyValuePair`2[" + arg + "," + arg + "]";
  const std::string comparer = "System.Collections.Generic.GenericEqualityComparer`1[" + arg + "]";
  const auto bytes = WriteInt32Dictionary({{1, 10}, {2, 20}});
  Cursor c(bytes);

  // SerializationHeaderRecord: root object 1, no header object, format 1.0.
  EXPECT_EQ(c.U8(), kHeader);
  EXPECT_EQ(c.I32(), 1);
  EXPECT_EQ(c.I32(), -1);
  EXPECT_EQ(c.I32(), 1);
  EXPECT_EQ(c.I32(), 0);

  // The dictionary: SystemClassWithMembersAndTypes, since mscorlib is the
  // system library and so gets no BinaryLibrary record.
  EXPECT_EQ(c.U8(), kSystemClass);
  EXPECT_EQ(c.I32(), 1);
  EXPECT_EQ(c.Str(), "System.Collections.Generic.Dictionary`2[" + arg + "," + arg + "]");
  EXPECT_EQ(c.I32(), 4);
  EXPECT_EQ(c.Str(), "Version");
  EXPECT_EQ(c.Str(), "Comparer");
  EXPECT_EQ(c.Str(), "HashSize");
  EXPECT_EQ(c.Str(), "KeyValuePairs");
  EXPECT_EQ(c.U8(), kTypePrimitive);
  EXPECT_EQ(c.U8(), kTypeSystemClass);
  EXPECT_EQ(c.U8(), kTypePrimitive);
  EXPECT_EQ(c.U8(), kTypeSystemClass);
  // One info per member, in member order: a primitive code for Version and HashSize, a class name
  // for Comparer and KeyValuePairs. The four values follow in that same order.
  EXPECT_EQ(c.U8(), kInt32);
  EXPECT_EQ(c.Str(), comparer);
  EXPECT_EQ(c.U8(), kInt32);
  EXPECT_EQ(c.Str(), pair + "[]");
  EXPECT_EQ(c.I32(), 2) << "Version: one modification per Add";
  EXPECT_EQ(c.U8(), kReference);
  EXPECT_EQ(c.I32(), 2);
  EXPECT_EQ(c.I32(), 3) << "HashSize: 3 buckets hold two entries";
  EXPECT_EQ(c.U8(), kReference);
  EXPECT_EQ(c.I32(), 3);

  // The comparer has no serialised members.
  EXPECT_EQ(c.U8(), kSystemClass);
  EXPECT_EQ(c.I32(), 2);
  EXPECT_EQ(c.Str(), comparer);
  EXPECT_EQ(c.I32(), 0);

  // BinaryArray: single, rank 1, two elements of a system class.
  EXPECT_EQ(c.U8(), kArray);
  EXPECT_EQ(c.I32(), 3);
  EXPECT_EQ(c.U8(), 0);
  EXPECT_EQ(c.I32(), 1);
  EXPECT_EQ(c.I32(), 2);
  EXPECT_EQ(c.U8(), kTypeSystemClass);
  EXPECT_EQ(c.Str(), pair);

  // Value-type elements take negative ids; the second reuses the first's
  // metadata through ClassWithId.
  EXPECT_EQ(c.U8(), kSystemClass);
  EXPECT_EQ(c.I32(), -4);
  EXPECT_EQ(c.Str(), pair);
  EXPECT_EQ(c.I32(), 2);
  EXPECT_EQ(c.Str(), "key");
  EXPECT_EQ(c.Str(), "value");
  EXPECT_EQ(c.U8(), kTypePrimitive);
  EXPECT_EQ(c.U8(), kTypePrimitive);
  EXPECT_EQ(c.U8(), kInt32);
  EXPECT_EQ(c.U8(), kInt32);
  EXPECT_EQ(c.I32(), 1);
  EXPECT_EQ(c.I32(), 10);
  EXPECT_EQ(c.U8(), kClassWithId);
  EXPECT_EQ(c.I32(), -5);
  // The id of the first pair, whose names and types apply here too; only the two values follow.
  EXPECT_EQ(c.I32(), -4);
  EXPECT_EQ(c.I32(), 2);
  EXPECT_EQ(c.I32(), 20);

  EXPECT_EQ(c.U8(), kEnd);
  EXPECT_TRUE(c.AtEnd());
}

TEST(NrbfDictionaryWrite, MatchesTheHandBuiltStream) {
  Recipe r = ThreeEntries();
  // Ties the writer to Build. While this holds, a reader test that alters one knob starts from a
  // stream the writer would have made.
  EXPECT_EQ(WriteInt32Dictionary(r.entries), Build(r));

  // Never added to: no buckets, so HashSize 0 and no KeyValuePairs member.
  Recipe empty;
  empty.pairsMember = false;
  empty.hashSize = 0;
  EXPECT_EQ(WriteInt32Dictionary({}), Build(empty));
}

// Version and HashSize of the dictionary record, read off the writer's output.
std::pair<std::int32_t, std::int32_t> VersionAndHashSize(const std::vector<std::uint8_t>& bytes) {
  Cursor c(bytes);
  for (int i = 0; i < 17 + 1 + 4; ++i) c.U8();  // header, record type, id
  c.Str();
  const std::int32_t members = c.I32();
  for (int i = 0; i < members; ++i) c.Str();
  for (int i = 0; i < members; ++i) c.U8();
  // Skips the infos: the code for Version, the comparer's name, the code for HashSize and, when
  // there are four members, the array's type name. An empty dictionary has only three members, so
  // that last name must not be read.
  c.U8();
  c.Str();
  c.U8();
  if (members == 4) c.Str();
  const std::int32_t version = c.I32();
  c.U8();
  c.I32();
  return {version, c.I32()};
}

TEST(NrbfDictionaryWrite, HashSizeFollowsTheGrowthOfAFilledDictionary) {
  // Buckets start at 3 and grow to the smallest table prime of at least
  // twice the old size whenever an Add finds them full.
  const std::vector<std::pair<std::size_t, std::int32_t>> cases = {
      {0, 0},   {1, 3},   {3, 3},    {4, 7},     {7, 7},     {8, 17},    {17, 17},
      {18, 37}, {38, 89}, {90, 197}, {197, 197}, {198, 431}, {240, 431}, {432, 919}};
  // The counts sit on both sides of each step. The 18th Add finds 17 buckets full, twice 17 is 34,
  // and the next table prime is 37; likewise 90 entries outgrow 89, and 178 leads to 197.
  for (const auto& [count, buckets] : cases) {
    Int32Pairs entries;
    for (std::size_t i = 0; i < count; ++i) entries.emplace_back(static_cast<std::int32_t>(i), 0);
    const auto [version, hashSize] = VersionAndHashSize(WriteInt32Dictionary(entries));
    EXPECT_EQ(version, static_cast<std::int32_t>(count)) << count << " entries";
    EXPECT_EQ(hashSize, buckets) << count << " entries";
  }
}

// ---------------------------------------------------------------------------

TEST(NrbfDictionaryRead, AcceptsWhatOtherWritersMayEmit) {
  // Starts each case from a fresh Recipe, so changes cannot add up from one case to the next.
  const auto with = [](auto change) {
    Recipe r = ThreeEntries();
    change(r);
    return r;
  };
  // All cases hold the same entries and must read back as kThree. The last one puts three entries
  // in one bucket, which is accepted, whereas pairs with zero buckets are refused further down.
  const std::vector<std::pair<const char*, Recipe>> cases = {
      {"framework layout", ThreeEntries()},
      {"another runtime's library and versions", with([](Recipe& r) {
         r.assembly = kCoreLib;
         r.library = kCoreLib;
       })},
      {"type names forwarded to mscorlib inside a library record",
       with([](Recipe& r) { r.library = kFramework; })},
      {"an older framework version", with([](Recipe& r) {
         r.assembly = "mscorlib, Version=2.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
       })},
      {"pair array before the comparer", with([](Recipe& r) { r.arrayBeforeComparer = true; })},
      {"pairs as references to later records", with([](Recipe& r) { r.pairsByReference = true; })},
      {"every pair with full metadata", with([](Recipe& r) { r.pairMetadataReused = false; })},
      {"members in another order", with([](Recipe& r) { r.hashSizeFirst = true; })},
      {"more entries than buckets", with([](Recipe& r) { r.hashSize = 1; })},
  };
  for (const auto& [name, recipe] : cases) {
    const auto read = ReadInt32Dictionary(Build(recipe));
    ASSERT_TRUE(read.has_value()) << name;
    EXPECT_EQ(*read, kThree) << name;
  }
}

// .NET stops at the end record, so whatever a file holds after it is not read.
TEST(NrbfDictionaryRead, ReadsUpToTheEndRecordAndNoFurther) {
  const auto valid = WriteInt32Dictionary(kThree);
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"a zero byte", Bytes().Raw(valid).U8(0).data},
      {"a second end record", Bytes().Raw(valid).U8(kEnd).data},
      {"text", Bytes().Raw(valid).Str("left over").data},
      {"a whole other stream", Bytes().Raw(valid).Raw(WriteInt32Dictionary({{1, 2}})).data},
  };
  for (const auto& [name, bytes] : cases) {
    const auto read = ReadInt32Dictionary(bytes);
    ASSERT_TRUE(read.has_value()) << name;
    EXPECT_EQ(*read, kThree) << name;
  }
}

// Three ways to say empty: no KeyValuePairs member, a null member, or an array of length 0. The
// bucket count is 0 in each.
TEST(NrbfDictionaryRead, AcceptsEmptyDictionaries) {
  Recipe absent;
  absent.pairsMember = false;
  absent.hashSize = 0;
  Recipe null = absent;
  null.pairsMember = true;
  null.pairsRef = 0;
  Recipe emptyArray;
  emptyArray.hashSize = 0;
  for (const Recipe& r : {absent, null, emptyArray}) {
    const auto read = ReadInt32Dictionary(Build(r));
    ASSERT_TRUE(read.has_value());
    EXPECT_TRUE(read->empty());
  }
}

// Between them the streams cover inline pairs, no pairs at all, and a library record with pairs by
// reference. Every proper prefix is tried, from no bytes up to one that lacks only the end record.
TEST(NrbfDictionaryRead, RefusesEveryTruncation) {
  for (const auto& bytes : {WriteInt32Dictionary(kThree), WriteInt32Dictionary({}), Build([] {
                              Recipe r = ThreeEntries();
                              r.library = kCoreLib;
                              r.pairsByReference = true;
                              return r;
                            }())}) {
    for (std::size_t n = 0; n < bytes.size(); ++n) {
      EXPECT_FALSE(ReadInt32Dictionary(std::span(bytes.data(), n))) << n << " of " << bytes.size();
    }
  }
}

// Where a byte pattern (or a string, just past its length prefix) first
// occurs in a stream.
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& pattern) {
  const auto at = std::search(bytes.begin(), bytes.end(), pattern.begin(), pattern.end());
  // Not fatal: after a miss the function still returns, with bytes.size() as the offset, which is
  // no valid index.
  EXPECT_NE(at, bytes.end());
  return static_cast<std::size_t>(at - bytes.begin());
}
std::size_t Find(const std::vector<std::uint8_t>& bytes, const std::string& s) {
  return Find(bytes, std::vector<std::uint8_t>(s.begin(), s.end()));
}
// A short string field, found with its one-byte length so that text inside
// longer strings (the "Version" in "Version=4.0.0.0") does not match.
std::size_t FindField(const std::vector<std::uint8_t>& bytes, const std::string& s) {
  // One byte is enough only for lengths below 128. "key" is searched for as 03 6B 65 79, and the
  // result is moved past the length to the first letter.
  std::vector<std::uint8_t> pattern = {static_cast<std::uint8_t>(s.size())};
  pattern.insert(pattern.end(), s.begin(), s.end());
  return Find(bytes, pattern) + 1;
}
// The BinaryArray record of the pairs: id 3, single, rank 1.
const std::vector<std::uint8_t> kArrayStart = {kArray, 3, 0, 0, 0, 0, 1, 0, 0, 0};

TEST(NrbfDictionaryRead, RefusesFlippedBytes) {
  const auto valid = WriteInt32Dictionary(kThree);
  // The namespace prefix takes 27 characters, so rootName + 27 is the D of Dictionary. Adding 13
  // for the rest up to the outer bracket, one for the inner bracket and one for the S gives 42, a
  // letter inside System.Int32.
  const std::size_t rootName = Find(valid, "System.Collections.Generic.Dictionary");
  const std::size_t rootValues = Find(valid, "[]") + 2;  // the array type name ends the type infos
  const std::size_t array = Find(valid, kArrayStart);
  // KeyValuePairs is the last member name and has 13 letters, so 13 past its start lies the first
  // of four type codes and 17 past it the first info. From the end, one byte for the end record,
  // eight for the last pair's numbers and four for its metadata id make 13. These sums must be
  // redone if the writer's layout changes.
  const std::vector<std::pair<const char*, std::size_t>> flips = {
      {"header record type", 0},
      {"root id", 1},
      {"format major version", 9},
      {"root record type", 17},
      {"root type name", rootName + 27},
      {"generic argument type", rootName + 42},
      {"member count", FindField(valid, "Version") - 1 - 4},
      {"member name", FindField(valid, "Version")},
      {"member type", FindField(valid, "KeyValuePairs") + 13},
      {"Int32 primitive code", FindField(valid, "KeyValuePairs") + 13 + 4},
      {"comparer reference record", rootValues + 4},
      {"array record type", array},
      {"array kind", array + 5},
      {"array rank", array + 6},
      {"pair member name", FindField(valid, "key")},
      {"pair metadata id", valid.size() - 13},
      {"message end", valid.size() - 1},
  };
  for (const auto& [name, offset] : flips) {
    ASSERT_LT(offset, valid.size()) << name;
    auto bytes = valid;
    // XOR with a non-zero mask always changes the byte; the end record 0B, for instance, becomes
    // 51.
    bytes[offset] ^= 0x5A;
    EXPECT_FALSE(ReadInt32Dictionary(bytes)) << name << " at " << offset;
  }

  // Anywhere else a flip may yield other numbers, but never a crash, and an
  // accepted stream must survive a write and a re-read unchanged.
  for (std::size_t i = 0; i < valid.size(); ++i) {
    // The masks touch the lowest bit, the top bit (a sign or a length continuation) and all bits,
    // each on a new copy of the valid stream.
    for (std::uint8_t mask : {0x01, 0x80, 0xFF}) {
      auto bytes = valid;
      bytes[i] ^= mask;
      // The optionals are compared whole, so a rewritten stream that no longer reads counts as a
      // difference.
      if (const auto read = ReadInt32Dictionary(bytes)) {
        EXPECT_EQ(ReadInt32Dictionary(WriteInt32Dictionary(*read)), read) << i;
      }
    }
  }
}

TEST(NrbfDictionaryRead, RefusesHostileAndForeignStreams) {
  const auto with = [](auto change) {
    Recipe r = ThreeEntries();
    change(r);
    return Build(r);
  };
  const auto valid = Build(ThreeEntries());
  // kArrayStart covers record type, id, kind and rank, 1 + 4 + 1 + 4 = 10 bytes, so the length
  // field comes right after it.
  const std::size_t arrayLength = Find(valid, kArrayStart) + kArrayStart.size();
  // Overwrites four bytes in place, lowest first, and leaves the size of the stream alone. The
  // length then claims 2147483647 or -1 elements while three are present.
  const auto patched = [&](std::size_t at, std::int32_t value) {
    auto bytes = valid;
    for (std::size_t i = 0; i < 4; ++i) {
      bytes[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    return bytes;
  };

  // A List<int>: another type, whose members hold a primitive array.
  const std::string list = "System.Collections.Generic.List`1[" + Arg(kFramework) + "]";
  // A complete stream for a list holding just 5, with its item reference resolved and an end
  // record, so that the type is what is wrong with it.
  const auto listStream = Bytes()
                              .U8(kHeader)
                              .I32(1)
                              .I32(-1)
                              .I32(1)
                              .I32(0)
                              .U8(kSystemClass)
                              .I32(1)
                              .Str(list)
                              .I32(3)
                              .Str("_items")
                              .Str("_size")
                              .Str("_version")
                              .U8(kTypePrimitiveArray)
                              .U8(kTypePrimitive)
                              .U8(kTypePrimitive)
                              .U8(kInt32)
                              .U8(kInt32)
                              .U8(kInt32)
                              .U8(kReference)
                              .I32(2)
                              .I32(1)
                              .I32(1)
                              .U8(kArraySinglePrimitive)
                              .I32(2)
                              .I32(1)
                              .U8(kInt32)
                              .I32(5)
                              .U8(kEnd)
                              .data;

  // A Dictionary<long, int>: the key member is an Int64.
  auto longKeys = Bytes().U8(kHeader).I32(1).I32(-1).I32(1).I32(0);
  {
    const std::string pair = "System.Collections.Generic.KeyValuePair`2[" +
                             Arg(kFramework, "System.Int64") + "," + Arg(kFramework) + "]";
    // Names, comparer and pair metadata all agree on Int64, unlike the string key case, which
    // changes only the root name. The key 7 takes eight bytes, written as two halves with the low
    // one first, and the value 9 follows.
    longKeys.U8(kSystemClass)
        .I32(1)
        .Str(DictionaryName(kFramework, "System.Int64"))
        .I32(4)
        .Str("Version")
        .Str("Comparer")
        .Str("HashSize")
        .Str("KeyValuePairs")
        .U8(kTypePrimitive)
        .U8(kTypeSystemClass)
        .U8(kTypePrimitive)
        .U8(kTypeSystemClass)
        .U8(kInt32)
        .Str("System.Collections.Generic.GenericEqualityComparer`1[" +
             Arg(kFramework, "System.Int64") + "]")
        .U8(kInt32)
        .Str(pair + "[]")
        .I32(1)
        .U8(kReference)
        .I32(2)
        .I32(3)
        .U8(kReference)
        .I32(3)
        .U8(kSystemClass)
        .I32(2)
        .Str("System.Collections.Generic.GenericEqualityComparer`1[" +
             Arg(kFramework, "System.Int64") + "]")
        .I32(0)
        .U8(kArray)
        .I32(3)
        .U8(0)
        .I32(1)
        .I32(1)
        .U8(kTypeSystemClass)
        .Str(pair)
        .U8(kSystemClass)
        .I32(-4)
        .Str(pair)
        .I32(2)
        .Str("key")
        .Str("value")
        .U8(kTypePrimitive)
        .U8(kTypePrimitive)
        .U8(kInt64)
        .U8(kInt32)
        .I32(7)
        .I32(0)
        .I32(9)
        .U8(kEnd);
  }

  // Class records nested far deeper than any dictionary needs.
  auto deep = Bytes().U8(kHeader).I32(1).I32(-1).I32(1).I32(0);
  // Each class has a single member whose value is the next class record, so a reader that recurses
  // per record goes 5000 levels down.
  for (int i = 0; i < 5000; ++i) {
    deep.U8(kSystemClass).I32(i + 1).Str("N").I32(1).Str("n").U8(kTypeSystemClass).Str("N");
  }
  // The null fills the innermost member and the end record closes the stream, so it is the depth
  // that is tested and not a truncation.
  deep.U8(kNull).U8(kEnd);

  // A string whose length prefix claims 2 GiB.
  auto hugeString = Bytes().U8(kHeader).I32(1).I32(-1).I32(1).I32(0).U8(kLibrary).I32(2);
  // Four groups of seven set bits and then 7 << 28 add up to 2147483647, with a single byte left
  // behind the prefix.
  hugeString.U8(0xFF).U8(0xFF).U8(0xFF).U8(0xFF).U8(0x07).U8(kEnd);

  // In the Recipe cases ids 1 and 3 exist but are of the wrong kind for the reference, while 77
  // and 78 belong to no record. The bucket cases contradict the pairs: three buckets with a null
  // member, or three pairs with no buckets.
  const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
      {"empty input", {}},
      {"huge array length", patched(arrayLength, 0x7FFFFFFF)},
      {"negative array length", patched(arrayLength, -1)},
      {"huge string length", hugeString.data},
      {"deep nesting", deep.data},
      {"pairs member refers to the dictionary", with([](Recipe& r) { r.pairsRef = 1; })},
      {"comparer refers to the dictionary", with([](Recipe& r) { r.comparerRef = 1; })},
      {"comparer refers to the pair array", with([](Recipe& r) { r.comparerRef = 3; })},
      {"unresolved comparer reference", with([](Recipe& r) { r.comparerRef = 77; })},
      {"unresolved pairs reference", with([](Recipe& r) { r.pairsRef = 78; })},
      {"duplicate keys", with([](Recipe& r) {
         r.entries = {{1, 2}, {3, 4}, {1, 5}};
       })},
      {"string keys", with([](Recipe& r) { r.keyType = "System.String"; })},
      {"long keys", longKeys.data},
      {"a List of Int32", listStream},
      {"buckets but no pairs", with([](Recipe& r) { r.pairsRef = 0; })},
      {"pairs but no buckets", with([](Recipe& r) { r.hashSize = 0; })},
      {"negative bucket count", with([](Recipe& r) { r.hashSize = -3; })},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(ReadInt32Dictionary(bytes)) << name;
  }
}

}  // namespace
}  // namespace zv
