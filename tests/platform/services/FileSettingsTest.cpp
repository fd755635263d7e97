#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "platform/services/FileSettings.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

struct LinesLog : ILog {
  std::vector<std::string> lines;
  void Write(LogLevel, std::string_view l) override { lines.emplace_back(l); }
};

class FileSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sb-settings-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    fs::create_directories(dir);
    file = dir / "settings.json";
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir, fs::perms::owner_all, ec);
    fs::remove_all(dir, ec);
  }
  void WriteRaw(const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }
  static std::string Read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  fs::path dir, file;
  LinesLog log;
};

TEST_F(FileSettingsTest, MissingFileIsAnEmptyStoreAndValuesSurviveARestart) {
  {
    FileSettings s(file, &log);
    EXPECT_FALSE(s.HasKey("Level_Number"));
    EXPECT_EQ(s.GetInt("Level_Number"), 0);
    s.SetInt("Level_Number", 7);
    s.SetInt("Sound", 0);
    s.SetInt("Level_Number", -3);
  }
  FileSettings again(file, &log);
  EXPECT_EQ(again.GetInt("Level_Number"), -3);
  EXPECT_TRUE(again.HasKey("Sound"));
  EXPECT_EQ(again.GetInt("Sound"), 0);
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(again.setAside().empty());
}

TEST_F(FileSettingsTest, EveryWriteLeavesACompleteFileAndNoTemporary) {
  FileSettings s(file, &log);
  for (int i = 0; i < 20; ++i) {
    s.SetInt("k" + std::to_string(i), i * 1000);
    // What a kill right now would leave on disk: the whole store so far, nothing partial.
    auto doc = nlohmann::json::parse(Read(file));
    ASSERT_EQ(doc.size(), size_t(i + 1));
    EXPECT_EQ(doc["k" + std::to_string(i)], i * 1000);
    EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
  }
}

TEST_F(FileSettingsTest, ATemporaryLeftByAKilledWriteIsIgnored) {
  { FileSettings(file, &log).SetInt("Level_Number", 4); }
  std::ofstream(dir / "settings.json.tmp") << "{\"Level_Num";  // cut short mid-write
  FileSettings s(file, &log);
  EXPECT_EQ(s.GetInt("Level_Number"), 4);
  EXPECT_FALSE(fs::exists(dir / "settings.json.tmp"));
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(FileSettingsTest, BrokenFilesAreKeptAsideAndTheGameStartsClean) {
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"truncated", "{\"Level_Number\": 3, \"Sou"},
      {"garbage", std::string("\x89PNG\r\n\x1a\n\0\0binary", 16)},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
      {"valid, then a NUL and more",
       std::string("{\"Level_Number\": 3}") + '\0' + "{\"Sound\": 1}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    log.lines.clear();
    WriteRaw(c.bytes);

    FileSettings s(file, &log);
    EXPECT_FALSE(s.HasKey("Level_Number"));
    ASSERT_FALSE(s.setAside().empty());
    EXPECT_EQ(Read(s.setAside()), c.bytes);  // the original bytes are kept for a look later
    EXPECT_FALSE(fs::exists(file));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("kept aside"), std::string::npos);

    // The store works normally afterwards.
    s.SetInt("Level_Number", 2);
    EXPECT_EQ(FileSettings(file, &log).GetInt("Level_Number"), 2);
  }
}

TEST_F(FileSettingsTest, ASecondBrokenFileDoesNotOverwriteTheFirstOneKeptAside) {
  WriteRaw("first broken");
  fs::path first = FileSettings(file, &log).setAside();
  WriteRaw("second broken");
  fs::path second = FileSettings(file, &log).setAside();
  EXPECT_NE(first, second);
  EXPECT_EQ(Read(first), "first broken");
  EXPECT_EQ(Read(second), "second broken");
}

TEST_F(FileSettingsTest, OnlyTheNewestFewKeptAsideRemainAndTheOneJustFoundIsAmongThem) {
  for (int i = 1; i <= 999; ++i)
    std::ofstream(dir / ("settings.json.corrupt-" + std::to_string(i))) << "old " << i;
  WriteRaw("just found");
  FileSettings s(file, &log);
  ASSERT_EQ(s.setAside(), dir / "settings.json.corrupt-1000");
  EXPECT_EQ(Read(s.setAside()), "just found");
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left,
            (std::vector<std::string>{"settings.json.corrupt-1000", "settings.json.corrupt-996",
                                      "settings.json.corrupt-997", "settings.json.corrupt-998",
                                      "settings.json.corrupt-999"}));
  // The store still saves after rotating.
  s.SetInt("Level_Number", 1);
  EXPECT_TRUE(s.lastWriteOk());
}

TEST_F(FileSettingsTest, ASymlinkedFileIsWrittenThroughAndStaysALink) {
  fs::create_directories(dir / "synced");
  fs::path target = dir / "synced" / "real.json";
  std::ofstream(target) << R"({"Level_Number": 4})";
  fs::create_symlink("synced/real.json", file);
  {
    FileSettings s(file, &log);
    EXPECT_EQ(s.GetInt("Level_Number"), 4);
    s.SetInt("Level_Number", 6);
  }
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(nlohmann::json::parse(Read(target))["Level_Number"], 6);
  EXPECT_FALSE(fs::exists(dir / "synced" / "real.json.tmp"));

  // A damaged target is kept aside beside itself; the link is left to point at the new file.
  std::ofstream(target) << "{broken";
  FileSettings s(file, &log);
  EXPECT_EQ(s.setAside(), dir / "synced" / "real.json.corrupt-1");
  s.SetInt("Sound", 1);
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(nlohmann::json::parse(Read(target))["Sound"], 1);
}

TEST_F(FileSettingsTest, WrongTypedValuesKeepTheGoodOnesAndTheOriginal) {
  WriteRaw(R"({"Level_Number": 5, "Sound": "loud", "Music": 1.5, "Huge": 99999999999,
              "Max": 18446744073709551615, "Wraps": 18446744073709551614, "Low": -2147483649})");
  FileSettings s(file, &log);
  EXPECT_EQ(s.GetInt("Level_Number"), 5);
  // Beyond 32 bits is damage, not a wrapped negative number.
  for (const char* k : {"Sound", "Music", "Huge", "Max", "Wraps", "Low"})
    EXPECT_FALSE(s.HasKey(k)) << k << " reads as " << s.GetInt(k);
  EXPECT_FALSE(s.setAside().empty());
  ASSERT_EQ(log.lines.size(), 1u);
  // The line says what was kept and what was dropped, not that everything was.
  const std::string& line = log.lines[0];
  EXPECT_EQ(line.find("empty settings"), std::string::npos) << line;
  EXPECT_NE(line.find("keeping the one other setting"), std::string::npos) << line;
  EXPECT_NE(line.find("(Huge, Low, Max, Music, Sound, Wraps)"), std::string::npos) << line;

  // With nothing good left the line says the settings start empty, not that none were kept.
  log.lines.clear();
  WriteRaw(R"({"Sound": "loud"})");
  FileSettings none(file, &log);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("starting with empty settings"), std::string::npos) << log.lines[0];
}

TEST_F(FileSettingsTest, AFailedWriteIsLoggedAndTheValueStillReads) {
  // A plain file where the folder should be: no user, root included, can write below it.
  std::ofstream(dir / "blocker") << "x";
  FileSettings s(dir / "blocker" / "settings.json", &log);
  s.SetInt("Vibration", 1);
  EXPECT_FALSE(s.lastWriteOk());
  EXPECT_EQ(s.GetInt("Vibration"), 1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("could not be saved"), std::string::npos);
}

// Only a regular file is ever read, moved aside or replaced: a device, a pipe or a folder at the
// path (or at the end of a link) is left exactly as it was, and the game runs on in memory.
TEST_F(FileSettingsTest, WhatIsNotARegularFileIsNeverReadMovedOrReplaced) {
  struct Case {
    const char* what;
    std::function<void(const fs::path&)> make;
    fs::path target;  // what the path finally names, checked unchanged afterwards
    fs::file_type type;
  };
  auto link = [](const fs::path& to) {
    return [to](const fs::path& p) { fs::create_symlink(to, p); };
  };
  const fs::path fifo = dir / "pipe";
  const Case cases[] = {
      {"folder", [](const fs::path& p) { fs::create_directories(p / "inside"); }, file,
       fs::file_type::directory},
      {"pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, file,
       fs::file_type::fifo},
      {"link to the null device", link("/dev/null"), "/dev/null", fs::file_type::character},
      {"link to the zero device", link("/dev/zero"), "/dev/zero", fs::file_type::character},
      {"link to a pipe", link(fifo), fifo, fs::file_type::fifo},
      {"link to a folder", link(dir), dir, fs::file_type::directory},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir);
    fs::create_directories(dir);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    log.lines.clear();
    c.make(file);

    FileSettings s(file, &log);  // a pipe with no writer must not hold the start up
    EXPECT_FALSE(s.HasKey("Level_Number"));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("left alone"), std::string::npos) << log.lines[0];
    s.SetInt("Music", 1);
    EXPECT_EQ(s.GetInt("Music"), 1);
    EXPECT_FALSE(s.lastWriteOk());
    EXPECT_TRUE(s.setAside().empty());
    EXPECT_EQ(log.lines.size(), 1u);  // said once, not at every change
    EXPECT_EQ(fs::symlink_status(c.target).type(), c.type);
    for (auto& e : fs::directory_iterator(dir))
      EXPECT_EQ(e.path().filename().string().find(".corrupt"), std::string::npos) << e.path();
    EXPECT_FALSE(fs::exists(c.target.string() + ".tmp"));
  }
}

// A path pointed at a device while the game runs is not replaced by the next save either.
TEST_F(FileSettingsTest, ALinkRepointedAtADeviceWhileRunningIsNotReplaced) {
  FileSettings s(file, &log);
  s.SetInt("Music", 1);
  ASSERT_TRUE(s.lastWriteOk());
  fs::remove(file);
  fs::create_symlink("/dev/null", file);
  s.SetInt("Music", 0);
  EXPECT_FALSE(s.lastWriteOk());
  EXPECT_TRUE(fs::is_symlink(file));
  EXPECT_EQ(fs::status("/dev/null").type(), fs::file_type::character);
}

TEST_F(FileSettingsTest, AFileAboveTheLimitIsKeptAsideUnreadAndOneBelowLoads) {
  // Many keys in a file just under the limit still load.
  std::string fits = "{";
  for (int i = 0; fits.size() < 1000 * 1000; ++i) fits += "\"k" + std::to_string(i) + "\": 1, ";
  fits += "\"Level_Number\": 3}";
  WriteRaw(fits);
  EXPECT_EQ(FileSettings(file, &log).GetInt("Level_Number"), 3);
  EXPECT_TRUE(log.lines.empty());

  std::string big = "{\"Level_Number\": 3, \"pad\": \"" + std::string(1024 * 1024, 'x') + "\"}";
  WriteRaw(big);
  FileSettings s(file, &log);
  EXPECT_FALSE(s.HasKey("Level_Number"));
  ASSERT_FALSE(s.setAside().empty());
  EXPECT_EQ(fs::file_size(s.setAside()), big.size());
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("larger than 1 MB"), std::string::npos) << log.lines[0];
  s.SetInt("Level_Number", 2);
  EXPECT_TRUE(s.lastWriteOk());
}

}  // namespace
}  // namespace sb
