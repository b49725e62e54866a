/*
 * Tests how pictures are found by name across folders and how their drawn copies are kept. SetUp
 * builds a small tree of SVG files for each test, which then lists the names, indexes them or asks
 * a PictureCache for pixels at a given size. Comparing the returned pointers tells a cached
 * picture from one drawn again, and the entry and byte counts show what the budget made the cache
 * drop.
 */
#include "engine/render/picture_cache.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/temp_dir.hpp"

namespace zv {
namespace {

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#ff0000"/></svg>)";

class PictureCacheTest : public testing::Test {
 protected:
  void SetUp() override {
    // The folders have to come first, because an ofstream does not create missing ones and Write
    // would quietly produce nothing.
    std::filesystem::create_directories(dir_ / "levels" / "deep");
    Write("a.svg", kSquare);
    Write("b.svg", kSquare);
    Write("levels/c.svg", kSquare);
    Write("levels/deep/Asset 33_1.svg", kSquare);
    Write("levels/notes.txt", "not a picture");
    Write("broken.svg", "<svg");
  }
  // The stream is a temporary, so the file is flushed and closed before the next statement runs.
  void Write(const std::string& rel, const std::string& text) { std::ofstream(dir_ / rel) << text; }

  test::TempDir dir_;
};

TEST_F(PictureCacheTest, ListsSvgStemsFromEveryFolderSorted) {
  // Sorting goes by character code, which puts the capital A before "a". The broken picture is
  // listed too, and the text file is left out.
  EXPECT_EQ(ListPictureNames({dir_.path()}),
            (std::vector<std::string>{"Asset 33_1", "a", "b", "broken", "c"}));
  EXPECT_TRUE(ListPictureNames({dir_ / "nowhere"}).empty());
}

TEST_F(PictureCacheTest, FindsPicturesInSubfoldersByName) {
  // A budget of 1 MiB is far more than these small pictures need, so eviction plays no part here.
  PictureCache cache({dir_.path()}, 1 << 20);
  EXPECT_TRUE(cache.Has("Asset 33_1"));
  EXPECT_FALSE(cache.Has("notes"));
  const auto p = cache.Get("Asset 33_1", 4, 6);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->width, 4);
  EXPECT_EQ(p->height, 6);
  const auto size = cache.IntrinsicSize("c");
  ASSERT_TRUE(size.has_value());
  EXPECT_DOUBLE_EQ(size->width, 10);
}

// A door's folder adds its pictures to the shared ones; a name found twice keeps
// the first folder's file and is reported with both files, whichever order the
// disk lists them in.
TEST_F(PictureCacheTest, LaterFoldersAddTheirNamesAndASharedNameIsAClash) {
  test::TempDir doors;
  std::filesystem::create_directories(doors / "030");
  std::filesystem::create_directories(doors / "031");
  std::ofstream(doors / "030/d2_die_1.svg") << kSquare;
  std::ofstream(doors / "030/b.svg") << kSquare;
  std::ofstream(doors / "031/d2_die_1.svg") << kSquare;
  const PictureIndex index({dir_.path(), doors.path()}, {});
  EXPECT_EQ(index.Find("d2_die_1"), doors / "030/d2_die_1.svg");
  EXPECT_EQ(index.Find("b"), dir_ / "b.svg");
  using Clash = std::pair<std::filesystem::path, std::filesystem::path>;
  // Each pair holds the file that is kept, then the one that lost.
  EXPECT_EQ(index.clashes(),
            (std::vector<Clash>{{dir_ / "b.svg", doors / "030/b.svg"},
                                {doors / "030/d2_die_1.svg", doors / "031/d2_die_1.svg"}}));
  EXPECT_TRUE(PictureIndex({dir_.path()}, {}).clashes().empty());
}

TEST_F(PictureCacheTest, SameKeyIsDrawnOnceEachSizeSeparately) {
  PictureCache cache({dir_.path()}, 1 << 20);
  const auto first = cache.Get("a", 8, 8);
  EXPECT_EQ(cache.Get("a", 8, 8), first);
  EXPECT_NE(cache.Get("a", 8, 9), first);
  EXPECT_EQ(cache.entries(), 2u);
  // Four bytes a pixel: (64 + 72) * 4 = 544.
  EXPECT_EQ(cache.bytes(), (8u * 8u + 8u * 9u) * 4u);
}

TEST_F(PictureCacheTest, EvictsTheLeastRecentlyUsedOverBudget) {
  constexpr std::size_t kEntry = 10 * 10 * 4;
  // Each entry takes 400 bytes, so the budget of 800 holds exactly two.
  PictureCache cache({dir_.path()}, 2 * kEntry);
  const auto a = cache.Get("a", 10, 10);
  const auto b = cache.Get("b", 10, 10);
  EXPECT_EQ(cache.Get("a", 10, 10), a);  // a is now the more recent
  // A third entry would make 1200 bytes, so the one untouched for longest, b, has to go.
  const auto c = cache.Get("c", 10, 10);
  EXPECT_EQ(cache.entries(), 2u);
  EXPECT_EQ(cache.bytes(), 2 * kEntry);
  // The two survivors are checked before b is asked for again, as drawing b would push one of them
  // out.
  EXPECT_EQ(cache.Get("a", 10, 10), a);
  EXPECT_EQ(cache.Get("c", 10, 10), c);
  // b was evicted, so it is drawn afresh; the copy handed out earlier lives on.
  EXPECT_NE(cache.Get("b", 10, 10), b);
  // Opaque red as ARGB, the fill of kSquare.
  EXPECT_EQ(b->At(5, 5), 0xffff0000u);
}

TEST_F(PictureCacheTest, KeepsAnEntryLargerThanTheWholeBudget) {
  // Even the 4 x 4 picture takes 64 bytes, over the budget of 16. The newest entry stays whatever
  // its size, and the older one makes room.
  PictureCache cache({dir_.path()}, 16);
  cache.Get("a", 4, 4);
  const auto big = cache.Get("b", 20, 20);
  ASSERT_NE(big, nullptr);
  EXPECT_EQ(cache.entries(), 1u);
  EXPECT_EQ(cache.Get("b", 20, 20), big);
}

TEST_F(PictureCacheTest, UnknownAndBrokenPicturesGiveNullEveryTime) {
  PictureCache cache({dir_.path()}, 1 << 20);
  // The second round shows that a failure in the first left nothing behind that could be returned
  // later.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(cache.Get("nothing", 8, 8), nullptr);
    EXPECT_EQ(cache.Get("broken", 8, 8), nullptr);
  }
  EXPECT_FALSE(cache.IntrinsicSize("nothing").has_value());
  EXPECT_EQ(cache.entries(), 0u);
  EXPECT_EQ(cache.bytes(), 0u);
}

TEST_F(PictureCacheTest, ResourcePicturesArePathsThatStayInTheirFolder) {
  test::TempDir resources;
  std::filesystem::create_directories(resources / "LocalizedImages/FR");
  std::ofstream(resources / "LocalizedImages/FR/tag.svg") << kSquare;
  PictureCache cache({dir_.path()}, 1 << 20, resources.path());
  EXPECT_NE(cache.Get("LocalizedImages/FR/tag", 4, 4), nullptr);
  EXPECT_NE(cache.Get("a", 4, 4), nullptr);  // names of the pictures folder come first
  EXPECT_FALSE(cache.Has("../" + dir_.path().filename().string() + "/a"));  // exists, outside
  EXPECT_FALSE(cache.Has("LocalizedImages/DE/tag"));
}

TEST(PictureCache, MissingFolderIsEmpty) {
  PictureCache cache({"/nonexistent/zorvane/pictures"}, 1024);
  EXPECT_FALSE(cache.Has("door"));
  EXPECT_EQ(cache.Get("door", 8, 8), nullptr);
}

}  // namespace
}  // namespace zv
