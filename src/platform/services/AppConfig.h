#pragma once
// Program settings for the addresses the game may open: the privacy page's host, the app
// store's host and the package identifier. They come from defaults, then an optional JSON file,
// then command-line options; each value is checked so that it cannot change the shape of the
// address it is put into (a bad value falls back with a warning).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace sb {

class ILog;

struct AppConfig {
  std::string privacyHost = "www.snackbox-games.example";
  std::string storeHost = "play.google.com";
  std::string packageId = "com.snackbox.game";

  // "https://<privacyHost>/privacy-policy.html"
  std::string PrivacyUrl() const;
  // "https://<storeHost>/store/apps/details?id=<packageId>"
  std::string StoreUrl(std::string_view packageId) const;
  std::string StoreUrl() const { return StoreUrl(packageId); }
};

// A host name: letters, digits, dots and dashes, at least one letter or digit.
bool IsValidHost(std::string_view host);
// A package identifier: letters, digits, dots and underscores.
bool IsValidPackageId(std::string_view id);

// Reads {"privacyHost": ..., "storeHost": ..., "packageId": ...} over `config`. A missing file
// changes nothing; a broken file or value is logged and leaves the old value. Returns false when
// something was wrong.
bool LoadAppConfigFile(const std::filesystem::path& file, AppConfig& config, ILog& log);

// Takes the options this module knows out of `args` (--app-config FILE, --privacy-host HOST,
// --store-host HOST, --package-id ID), applies them over `config` in that order, and leaves every
// other argument in place. Returns false when an option lacks its value or a value is rejected.
bool ApplyAppConfigOptions(std::vector<std::string>& args, AppConfig& config, ILog& log);

// The configuration the running program uses (defaults until the program sets one).
const AppConfig& CurrentAppConfig();
void SetCurrentAppConfig(AppConfig config);

}  // namespace sb
