// Synthesised clips kept between starts: read back exactly, made again when a kept file is not
// whole or comes from another version of the synthesiser.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/sdl/ClipCache.h"
#include "platform/sdl/ClipMaker.h"
#include "platform/sdl/Synth.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

// Each test gets a temporary folder named after itself, so clips kept by one test can't be found
// by another.
class ClipCacheTest : public ::testing::Test {
 protected:
  fs::path folder;
  void SetUp() override {
    folder =
        fs::temp_directory_path() /
        ("sbclips-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run stopped before TearDown may have left clips behind. Without this, the first maker
    // could read an old file instead of making its own.
    fs::remove_all(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  static std::vector<uint8_t> Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void Put(const fs::path& f, const std::vector<uint8_t>& b) {
    std::ofstream(f, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }
};

TEST_F(ClipCacheTest, TheSecondStartReadsWhatTheFirstMade) {
  const std::vector<uint8_t> made = WavFromSamples(SynthesiseClip("click"));
  {
    // The inner scope ends the first maker before the folder is read, so what is checked below is
    // what a finished start leaves on disk.
    ClipMaker first({"click"}, folder);
    EXPECT_EQ(first.Take("click"), made);
  }
  ClipCache cache(folder);
  ASSERT_TRUE(fs::exists(cache.FileOf("click")));
  // Read through the cache itself, because a maker would give the same bytes by synthesising them
  // again and so hide a store that failed.
  EXPECT_EQ(cache.Load("click"), made);
  ClipMaker second({"click"}, folder);
  EXPECT_EQ(second.Take("click"), made);
}

TEST_F(ClipCacheTest, AKeptFileThatIsNotWholeIsMadeAgainAndReplaced) {
  const std::vector<uint8_t> made = WavFromSamples(SynthesiseClip("pop"));
  ClipCache cache(folder);
  cache.Store("pop", made);
  const fs::path file = cache.FileOf("pop");
  const std::vector<uint8_t> good = Bytes(file);
  ASSERT_EQ(cache.Load("pop"), made);
  // Every case damages a fresh copy of the good file. Some keep its length: flipping one bit near
  // the end leaves the size right, so only a check of the contents can notice it. The last one
  // sets bytes 12 to 19 to 0xff, a number so large that adding to it can wrap round, and Load must
  // refuse it too.
  struct Case {
    const char* label;
    void (*spoil)(std::vector<uint8_t>&);
  } cases[] = {
      {"cut short", [](std::vector<uint8_t>& b) { b.resize(b.size() / 2); }},
      {"one sample changed", [](std::vector<uint8_t>& b) { b[b.size() - 3] ^= 0x40; }},
      {"another version", [](std::vector<uint8_t>& b) { b[8] ^= 0x01; }},
      {"not a kept clip", [](std::vector<uint8_t>& b) { b[0] = 'R'; }},
      {"empty", [](std::vector<uint8_t>& b) { b.clear(); }},
      {"longer than it says", [](std::vector<uint8_t>& b) { b.push_back(0); }},
      {"a length no file could have",
       [](std::vector<uint8_t>& b) { std::fill(b.begin() + 12, b.begin() + 20, uint8_t(0xff)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<uint8_t> bad = good;
    c.spoil(bad);
    Put(file, bad);
    // Load has to be tried before the maker runs, since the maker writes a good file over the
    // damaged one.
    EXPECT_FALSE(cache.Load("pop").has_value());
    {
      ClipMaker maker({"pop"}, folder);
      EXPECT_EQ(maker.Take("pop"), made);
    }
    EXPECT_EQ(cache.Load("pop"), made) << "the damaged file was replaced";
  }
}

TEST_F(ClipCacheTest, OtherVersionsFoldersGoAndNamesUnfitForAFileAreNotKept) {
  // The folders must exist before the cache is constructed, because the constructor is what clears
  // other versions away.
  fs::create_directories(folder / "v0");
  Put(folder / "v0" / "click.clip", {1, 2, 3});
  fs::create_directories(folder / "voices");  // not a version folder: kept
  ClipCache cache(folder);
  EXPECT_FALSE(fs::exists(folder / "v0"));
  EXPECT_TRUE(fs::exists(folder / "voices"));
  // A name becomes part of a path, so separators, dots and the empty name are refused. FileOf
  // answers with an empty path, Store quietly does nothing and Load finds nothing.
  for (const char* name : {"../click", "a/b", "", "click.clip"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(cache.FileOf(name).empty());
    cache.Store(name, {1, 2, 3});
    EXPECT_FALSE(cache.Load(name).has_value());
  }
  EXPECT_TRUE(ClipCache({}).FileOf("click").empty()) << "no folder, nothing kept";
}

}  // namespace
}  // namespace sb
