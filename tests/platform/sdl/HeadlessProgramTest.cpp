// `snackbox --headless --script FILE` as a whole: exit codes, saved settings across runs, and a
// screenshot through the offscreen renderer.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/HeadlessRun.h"
#include "app/Options.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class HeadlessProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sb-prog-" + std::to_string(::getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }

  int RunScript(const std::string& text, std::vector<std::string> extra = {}) {
    fs::path file = dir / "run.script";
    std::ofstream(file) << text;
    std::vector<std::string> args = {"--headless", "--script", file.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    std::string err;
    auto o = ParseOptions(args, err);
    EXPECT_TRUE(o) << err;
    testing::internal::CaptureStdout();
    int code = RunHeadless(*o);
    out = testing::internal::GetCapturedStdout();
    return code;
  }

  fs::path dir;
  std::string out;
};

TEST_F(HeadlessProgram, ExitCodesTellHeldFailedAndBrokenScriptsApart) {
  EXPECT_EQ(RunScript("scene 90Showcase\nexpect scene 90Showcase\n"), 0);
  EXPECT_EQ(RunScript("scene 90Showcase\nexpect shown Canvas/PlayButton false\n"), 1);
  EXPECT_NE(out.find("\"ok\":false"), std::string::npos);
  EXPECT_EQ(RunScript("scene 90Showcase\nfrmaes 3\n"), 2);
  EXPECT_NE(out.find("\"line\":2"), std::string::npos);
  EXPECT_EQ(RunScript("scene 90Showcase\ntap Canvas/Nowhere\n"), 2);
  EXPECT_EQ(RunScript("scene 90Showcase\n", {"--assets", (dir / "none").string()}), 2);
}

TEST_F(HeadlessProgram, ASettingsFileCarriesValuesFromOneRunToTheNext) {
  fs::path store = dir / "store.json";
  EXPECT_EQ(RunScript("scene 90Showcase\nset Level_Number 4\n", {"--settings", store.string()}), 0);
  EXPECT_EQ(RunScript("scene 90Showcase\nexpect setting Level_Number == 4\n",
                      {"--settings", store.string()}),
            0);
  // Without the file every run starts fresh.
  EXPECT_EQ(RunScript("scene 90Showcase\nexpect setting Level_Number == 0\n"), 0);
}

TEST_F(HeadlessProgram, NoAdsLeavesTheAdvertisingServiceOut) {
  // The main menu asks for its banner; without the service nobody is asked.
  const std::string script = "scene 02MainMenu\nseconds 1\nevents\n";
  EXPECT_EQ(RunScript(script), 0);
  EXPECT_NE(out.find("\"kind\":\"ads."), std::string::npos) << out;
  EXPECT_EQ(RunScript(script, {"--no-ads"}), 0);
  EXPECT_EQ(out.find("\"kind\":\"ads."), std::string::npos) << out;
}

TEST_F(HeadlessProgram, AScreenshotIsAPngOfTheScreen) {
  fs::path png = dir / "shots" / "showcase.png";
  EXPECT_EQ(RunScript("scene 90Showcase\nframes 2\nscreenshot " + png.string() + "\n"), 0);
  ASSERT_TRUE(fs::exists(png));
  std::ifstream in(png, std::ios::binary);
  char sig[8] = {};
  in.read(sig, 8);
  EXPECT_EQ(std::string(sig + 1, 3), "PNG");
}

// The notice that an advertisement follows shows only when one can: a reachable network and an
// advertising service to ask.
TEST_F(HeadlessProgram, TheAdNoticeNeedsTheNetworkAndAnAdService) {
  const std::string script =
      "set FirstPlay 1\nset Level_Number 2\nscene 04Gameplay\nframes 2\n"
      "tap PopUpCanvas/Story/Panel/Go\nseconds 46\nexpect shown GameCanvas/HUD/AdNotice ";
  EXPECT_EQ(RunScript(script + "true\n", {"--online"}), 0) << out;
  EXPECT_EQ(RunScript(script + "false\n", {"--online", "--no-ads"}), 0) << out;
  EXPECT_EQ(RunScript(script + "false\n"), 0) << out;
}

// A screenshot that does not reach the disk fails the script, whatever refused it.
TEST_F(HeadlessProgram, AScreenshotThatCannotBeWrittenFailsTheScript) {
  fs::create_directories(dir / "folder");
  std::ofstream(dir / "plain") << "x";
  for (fs::path to : {dir / "folder", dir / "plain" / "below.png", fs::path("/dev/full")}) {
    SCOPED_TRACE(to);
    EXPECT_EQ(RunScript("scene 90Showcase\nscreenshot " + to.string() + "\n"), 2);
    EXPECT_NE(out.find("\"line\":2"), std::string::npos) << out;
  }
}

// Without --verbose the log is not shown, so the line itself names the reason.
TEST_F(HeadlessProgram, AStartingSceneThatDoesNotLoadSaysWhy) {
  EXPECT_EQ(RunScript("frames 1\n", {"--scene", "NoSuchScene"}), 2);
  EXPECT_NE(out.find("no scene \\\"NoSuchScene\\\" in the catalogue"), std::string::npos) << out;

  fs::path assets = dir / "assets";
  fs::create_directories(assets / "scenes");
  std::ofstream(assets / "scenes" / "catalogue.json")
      << R"({"scenes": [{"name": "Broken", "file": "scenes/b.json"}]})";
  std::ofstream(assets / "scenes" / "b.json") << R"({"objects": [{"name": 3}]})";
  EXPECT_EQ(RunScript("frames 1\n", {"--assets", assets.string(), "--scene", "Broken"}), 2);
  EXPECT_NE(out.find("scenes/b.json: /objects/0/name: expected string"), std::string::npos) << out;
}

// A journey's picture: rewritten on request, then held by the same screen; a different screen
// fails, naming the route's picture, the reference and the difference it wrote.
TEST_F(HeadlessProgram, APictureExpectationHoldsOnlyForTheScreenItWasMadeFrom) {
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);  // failures land in the working folder
  const std::string menu = "set Privacy 1\nscene 02MainMenu\nseconds 2\nexpect screen menu\n";
  EXPECT_EQ(RunScript(menu), 1) << "no reference yet";
  EXPECT_NE(out.find("no reference picture"), std::string::npos) << out;
  EXPECT_EQ(RunScript(menu, {"--rewrite-pictures"}), 0);
  EXPECT_TRUE(fs::exists(dir / "pictures" / "menu.png"));
  EXPECT_EQ(RunScript(menu), 0) << out;
  EXPECT_EQ(RunScript(menu + "seconds 1\nexpect screen menu\n"), 0) << "drifting clouds pass";
  // The showcase is not the menu.
  EXPECT_EQ(RunScript("scene 90Showcase\nframes 2\nexpect screen menu\n"), 1);
  for (const char* f : {"menu.png", "menu.reference.png", "menu.difference.png"}) {
    SCOPED_TRACE(f);
    EXPECT_TRUE(fs::exists(dir / "journey-failures" / f));
    EXPECT_NE(out.find(std::string("journey-failures/") + f), std::string::npos) << out;
  }
  EXPECT_EQ(RunScript("scene 90Showcase\nexpect screen ../menu\n"), 2) << "a name, not a path";
  fs::current_path(cwd);
}

}  // namespace
}  // namespace sb
