/*
 * Checks how the app's web addresses are configured: built-in defaults, a JSON file over them, and
 * command-line options over both. The plain tests cover address building and the validity checks.
 * The fixture tests load a temporary file and watch the returned flag, the resulting fields and
 * the log together, since a load can report failure and still apply its good values.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/headless/HeadlessServices.h"
#include "platform/services/AppConfig.h"

namespace sb {
namespace {

TEST(AppConfig, DefaultsBuildThePrivacyAndStoreAddresses) {
  AppConfig c;
  EXPECT_EQ(c.PrivacyUrl(), "https://" + c.privacyHost + "/privacy-policy.html");
  EXPECT_EQ(c.StoreUrl("com.example.app"),
            "https://" + c.storeHost + "/store/apps/details?id=com.example.app");
  // An identifier that would change the query falls back to the configured one.
  EXPECT_EQ(c.StoreUrl("x&y=1"), c.StoreUrl(c.packageId));
}

TEST(AppConfig, HostsAndIdentifiersThatWouldReshapeAnAddressAreRefused) {
  for (const char* bad : {"", "evil.example/path", "a b", "user@host", "host:8080", "host?x",
                          ".lead", "trail.", "two..dots", "-dash"})
    EXPECT_FALSE(IsValidHost(bad)) << bad;
  for (const char* good : {"play.google.com", "kids-games.example", "localhost"})
    EXPECT_TRUE(IsValidHost(good)) << good;
  EXPECT_TRUE(IsValidPackageId("com.snackbox.game_2"));
  for (const char* bad : {"", "com.x&id=y", "com x", "com/x", ".com"})
    EXPECT_FALSE(IsValidPackageId(bad)) << bad;
}

class AppConfigFile : public ::testing::Test {
 protected:
  void SetUp() override {
    // The running test's name is part of the file name, so tests of this fixture running in
    // parallel do not overwrite each other's file.
    file_ = std::filesystem::temp_directory_path() /
            (std::string("sb_appconfig_") +
             ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".json");
  }
  void TearDown() override { std::filesystem::remove(file_); }
  // The temporary stream closes at the end of the statement, so the text is on disk before a load
  // reads it; each call replaces the earlier content.
  void Write(const std::string& text) { std::ofstream(file_) << text; }
  std::filesystem::path file_;
  MemoryLog log;
};

TEST_F(AppConfigFile, ValuesOverrideTheDefaultsAndBadOnesAreLoggedAndSkipped) {
  Write(R"({"privacyHost": "kids.example.org", "storeHost": "bad host/x", "packageId": 7,
            "colour": "blue"})");
  AppConfig c;
  EXPECT_FALSE(LoadAppConfigFile(file_, c, log));
  EXPECT_EQ(c.privacyHost, "kids.example.org");
  EXPECT_EQ(c.storeHost, AppConfig{}.storeHost);
  EXPECT_EQ(c.packageId, AppConfig{}.packageId);
  EXPECT_TRUE(log.Contains("storeHost"));
  EXPECT_TRUE(log.Contains("packageId"));
  EXPECT_TRUE(log.Contains("colour"));
}

TEST_F(AppConfigFile, MissingFileIsFineAndABrokenOneKeepsTheDefaults) {
  AppConfig c;
  // This must run before the first Write, while the file does not exist yet.
  EXPECT_TRUE(LoadAppConfigFile(file_, c, log));
  EXPECT_TRUE(log.lines.empty());
  for (const char* broken : {"{\"privacyHost\": ", "[1, 2]", "\xff\xfe"}) {
    Write(broken);
    AppConfig d;
    EXPECT_FALSE(LoadAppConfigFile(file_, d, log)) << broken;
    EXPECT_EQ(d.privacyHost, AppConfig{}.privacyHost);
  }
}

TEST_F(AppConfigFile, CommandLineOptionsWinOverTheFileAndOtherArgumentsStay) {
  Write(R"({"privacyHost": "file.example", "storeHost": "store-file.example"})");
  // The store host comes before the file option here, so its win cannot come from being applied
  // last.
  std::vector<std::string> args{"--scene",      "02MainMenu",   "--store-host",
                                "cli.example",  "--app-config", file_.string(),
                                "--package-id", "org.kids.box", "--headless"};
  AppConfig c;
  EXPECT_TRUE(ApplyAppConfigOptions(args, c, log));
  EXPECT_EQ(c.privacyHost, "file.example");
  EXPECT_EQ(c.storeHost, "cli.example");
  EXPECT_EQ(c.packageId, "org.kids.box");
  EXPECT_EQ(args, (std::vector<std::string>{"--scene", "02MainMenu", "--headless"}));

  std::vector<std::string> dangling{"--privacy-host"};
  EXPECT_FALSE(ApplyAppConfigOptions(dangling, c, log));
  EXPECT_EQ(c.privacyHost, "file.example");

  // A file asked for by name must exist, whereas LoadAppConfigFile alone accepts a missing one.
  std::vector<std::string> missing{"--app-config", (file_.string() + ".absent")};
  EXPECT_FALSE(ApplyAppConfigOptions(missing, c, log));
  EXPECT_TRUE(log.Contains(".absent"));
}

}  // namespace
}  // namespace sb
