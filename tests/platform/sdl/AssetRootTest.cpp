// Where the program finds the game's assets: installed beside it, in the tree it was built from,
// or where the command line or the environment says.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/AppSupport.h"

namespace sb {
namespace {

namespace fs = std::filesystem;

class AssetRoot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("sb-assetroot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "prefix/bin");
    fs::create_directories(dir / "checkout/assets/scenes");
  }
  void TearDown() override { fs::remove_all(dir); }
  fs::path dir;
};

TEST_F(AssetRoot, TheInstalledDataWinsOverTheCheckoutAndTheCommandLineOverBoth) {
  const fs::path bin = dir / "prefix/bin", checkout = dir / "checkout/assets";
  // Built, not installed: the checkout's assets.
  EXPECT_EQ(PickAssetRoot("", nullptr, bin, checkout), checkout);
  // Installed (the checkout still there, as on the machine that built it): the installed data.
  fs::create_directories(dir / "prefix/share/snackbox/scenes");
  EXPECT_EQ(PickAssetRoot("", nullptr, bin, checkout), dir / "prefix/share/snackbox");
  EXPECT_EQ(PickAssetRoot("", "", bin, checkout), dir / "prefix/share/snackbox");
  // The environment, then the command line, override.
  EXPECT_EQ(PickAssetRoot("", "/env/assets", bin, checkout), "/env/assets");
  EXPECT_EQ(PickAssetRoot("/cli/assets", "/env/assets", bin, checkout), "/cli/assets");
  // A share folder without scenes is not the game's data; neither is a checkout that is gone.
  fs::remove_all(dir / "prefix/share/snackbox/scenes");
  fs::remove_all(checkout);
  EXPECT_EQ(PickAssetRoot("", nullptr, bin, checkout), "assets");
  // Assets copied next to the program's folder, as a hand-made bundle would have them.
  fs::create_directories(dir / "prefix/assets/scenes");
  EXPECT_EQ(PickAssetRoot("", nullptr, bin, checkout), dir / "prefix/assets");
}

}  // namespace
}  // namespace sb
