/*
 * Checks and stores the host names and package identifier from which the game's web addresses are
 * built. Values come from a JSON file or command-line options, and both routes end in SetValue,
 * which lets a value through only after its validator accepts it. Loading fills the AppConfig the
 * caller passes in; the process-wide one changes only through SetCurrentAppConfig. A rejected
 * value is logged and turns the result false, but the remaining values are still applied.
 */
#include "platform/services/AppConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/services/Log.h"

namespace sb {

namespace {

// ASCII letters and digits only, whatever the locale, so accented letters are refused in hosts and
// identifiers.
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// The one shared instance, built with its defaults on first use.
AppConfig& Current() {
  static AppConfig config;
  return config;
}

// Applies one named value after checking it; logs and keeps the old value when it is rejected.
bool SetValue(AppConfig& config, std::string_view key, const std::string& value, ILog& log) {
  if (key == "privacyHost" || key == "storeHost") {
    if (!IsValidHost(value)) {
      log.Warning("App config: " + std::string(key) + " \"" + value +
                  "\" is not a host name; keeping \"" +
                  (key == "privacyHost" ? config.privacyHost : config.storeHost) + "\"");
      return false;
    }
    (key == "privacyHost" ? config.privacyHost : config.storeHost) = value;
    return true;
  }
  if (key == "packageId") {
    if (!IsValidPackageId(value)) {
      log.Warning("App config: packageId \"" + value +
                  "\" is not a package identifier; keeping \"" + config.packageId + "\"");
      return false;
    }
    config.packageId = value;
    return true;
  }
  log.Warning("App config: unknown setting \"" + std::string(key) + "\" ignored");
  return false;
}

}  // namespace

std::string AppConfig::PrivacyUrl() const {
  return "https://" + privacyHost + "/privacy-policy.html";
}

// An empty or malformed `id` falls back to the game's own packageId, so the link still has an
// identifier.
std::string AppConfig::StoreUrl(std::string_view id) const {
  // The identifier goes into a query string: anything but a plain identifier would change it.
  std::string safeId = IsValidPackageId(id) ? std::string(id) : packageId;
  return "https://" + storeHost + "/store/apps/details?id=" + safeId;
}

// Accepts a bare name only: a scheme, port or path brings in ':' or '/', which fails the character
// check. "localhost" passes, "a..b" doesn't.
bool IsValidHost(std::string_view host) {
  if (host.empty() || host.size() > 253) return false;
  if (host.front() == '.' || host.front() == '-' || host.back() == '.' || host.back() == '-')
    return false;
  char prev = 0;
  for (char c : host) {
    if (!IsAlnum(c) && c != '.' && c != '-') return false;
    if (c == '.' && prev == '.') return false;
    prev = c;
  }
  return true;
}

bool IsValidPackageId(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  if (id.front() == '.' || id.back() == '.') return false;
  for (char c : id)
    if (!IsAlnum(c) && c != '.' && c != '_') return false;
  return true;
}

// A missing file is normal and returns true with `config` untouched. False means that something
// was rejected, though valid entries of the same file have been applied.
bool LoadAppConfigFile(const std::filesystem::path& file, AppConfig& config, ILog& log) {
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file);
  // With exceptions off, bad JSON, or a file that can't be read, comes back as a discarded value.
  nlohmann::json doc = nlohmann::json::parse(in, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded() || !doc.is_object()) {
    log.Warning("App config: " + file.filename().string() +
                " is not a JSON object; using the built-in addresses");
    return false;
  }
  bool ok = true;
  for (auto& [key, value] : doc.items()) {
    if (!value.is_string()) {
      log.Warning("App config: " + key + " must be a string; ignored");
      ok = false;
      continue;
    }
    // SetValue stands before `&& ok` so that it still runs after an earlier failure; the other way
    // round, the first bad entry would block the rest.
    ok = SetValue(config, key, value.get<std::string>(), log) && ok;
  }
  return ok;
}

// Takes its own options and their values out of `args` and leaves the others in order for later
// parsing. Values are collected first and applied after the loop, so their place relative to
// --app-config doesn't matter.
bool ApplyAppConfigOptions(std::vector<std::string>& args, AppConfig& config, ILog& log) {
  static constexpr std::pair<std::string_view, std::string_view> kOptions[] = {
      {"--privacy-host", "privacyHost"},
      {"--store-host", "storeHost"},
      {"--package-id", "packageId"},
  };
  bool ok = true;
  std::optional<std::string> file;
  std::vector<std::pair<std::string_view, std::string>> values;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    std::string_view key;
    bool isFile = a == "--app-config";
    for (auto& [opt, k] : kOptions)
      if (a == opt) key = k;
    if (!isFile && key.empty()) {
      rest.push_back(a);
      continue;
    }
    // An option in last place has no value: it is reported and dropped, not passed on.
    if (i + 1 >= args.size()) {
      log.Error("App config: " + a + " needs a value");
      ok = false;
      continue;
    }
    if (isFile)
      file = args[++i];
    else
      values.emplace_back(key, args[++i]);
  }
  // The file first, so that single options on the command line win over it.
  if (file) {
    std::error_code ec;
    if (!std::filesystem::exists(*file, ec)) {
      // Asked for by name: a typo must not pass for "use the built-in addresses".
      log.Error("App config: no file \"" + *file + "\"");
      ok = false;
    } else {
      ok = LoadAppConfigFile(*file, config, log) && ok;
    }
  }
  // Applied in command-line order, so when an option is repeated the last valid value stays.
  for (auto& [key, value] : values) ok = SetValue(config, key, value, log) && ok;
  args = std::move(rest);
  return ok;
}

const AppConfig& CurrentAppConfig() {
  return Current();
}
// Assigns into the same object, so references from CurrentAppConfig stay valid and show the new
// values.
void SetCurrentAppConfig(AppConfig config) {
  Current() = std::move(config);
}

}  // namespace sb
