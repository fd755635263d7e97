#include "app/HeadlessRun.h"

#include <SDL2/SDL.h>

#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/AppSupport.h"
#include "app/AutoplayRun.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/sdl/Offscreen.h"
#include "platform/sdl/ScreenCheck.h"
#include "platform/services/AppConfig.h"
#include "platform/services/FileSettings.h"

namespace sb {

int RunHeadless(const Options& o) {
  if (o.autoplay) return RunAutoplay(o);
  std::ifstream in(o.script, std::ios::binary);
  if (!in) {
    std::cout << nlohmann::json{{"line", 0}, {"error", "cannot read script " + o.script}}.dump()
              << "\n";
    return ScriptRunner::kScriptError;
  }
  std::stringstream text;
  text << in.rdbuf();
  ParseResult parsed = ParseScript(text.str(), o.script);
  if (!parsed.ok()) {
    for (auto& e : parsed.errors) {
      std::cout << nlohmann::json{{"line", e.line}, {"error", e.message}}.dump(
                       -1, ' ', false, nlohmann::json::error_handler_t::replace)
                << "\n";
      std::cerr << o.script << ":" << e.line << ": " << e.message << "\n";
    }
    return ScriptRunner::kScriptError;
  }

  RegisterGameTypes();
  std::filesystem::path assets = FindAssetRoot(o.assets);
  // Which copy of the data a run took: an installed program must take its own.
  if (o.verbose) std::cerr << "[debug] assets from " << assets.string() << "\n";
  HeadlessGame game(assets, o.seed);
  game.svc.app.packageId = CurrentAppConfig().packageId;
  game.svc.log.echo = o.verbose;
  game.svc.withAds = !o.noAds;
  if (o.online) game.svc.app.reachability = NetworkReachability::LocalAreaNetwork;
  std::unique_ptr<FileSettings> stored;
  // One in-memory renderer serves the script's screenshots and the game's own snapshots.
  std::unique_ptr<OffscreenRenderer> offscreen;
  struct LazyScreen : IScreen {
    std::unique_ptr<OffscreenRenderer>& off;
    ILog* log;
    LazyScreen(std::unique_ptr<OffscreenRenderer>& o, ILog* l) : off(o), log(l) {}
    bool ReadPixels(const World& w, int x, int y, int width, int height,
                    std::vector<uint8_t>& rgba) override {
      if (!off) off = std::make_unique<OffscreenRenderer>(log);
      return off->ReadPixels(w, x, y, width, height, rgba);
    }
  } screen(offscreen, &game.svc.log);
  Services services = game.svc.services();
  services.screen = &screen;
  if (!o.settingsFile.empty()) {
    stored = std::make_unique<FileSettings>(o.settingsFile, &game.svc.log);
    services.settings = stored.get();
  }
  // The world goes before the settings store that its components may still write to.
  struct WorldFirst {
    HeadlessGame& g;
    ~WorldFirst() { g.world.reset(); }
  } worldFirst{game};
  // The world is rebuilt over the chosen services (the stock one has in-memory settings, ads on).
  game.world.reset();
  game.world = std::make_unique<World>(services);
  game.world->SetAssetRoot(assets);

  // A script that does not begin with a scene runs from the starting scene.
  if (parsed.script.commands.empty() || parsed.script.commands.front().verb != "scene") {
    std::string first = o.scene;
    if (first.empty() && game.w().catalogue().count() > 0) first = game.w().catalogue().At(0)->name;
    if (first.empty() || !game.Load(first)) {
      std::string why = "the starting scene \"" + first + "\" did not load: " +
                        (first.empty() ? "the catalogue names no scene" : game.LoadFailure(first));
      std::cout << nlohmann::json{{"line", 0}, {"error", why}}.dump() << "\n";
      std::cerr << o.script << ": " << why << "\n";
      return ScriptRunner::kScriptError;
    }
  }

  ScriptRunner runner(game, std::cout);
  runner.screenshot = [&](const std::string& file, std::string& error) {
    if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>(&game.svc.log);
    return offscreen->SavePng(game.w(), file, error);
  };
  // Journey scripts keep their reference pictures in "pictures/" beside them; a mismatch leaves
  // its pictures in "journey-failures/" of the working folder.
  ScreenCheck check;
  check.references = std::filesystem::path(o.script).parent_path() / "pictures";
  check.failures = "journey-failures";
  check.rewrite = o.rewritePictures;
  runner.compareScreen = [&](const std::string& name, std::string& message) {
    if (!offscreen) offscreen = std::make_unique<OffscreenRenderer>(&game.svc.log);
    const bool held = check.Check(*offscreen, game.w(), name, message);
    std::cerr << o.script << ": picture " << name << ": " << message << "\n";
    return held;
  };
  auto outcome = runner.Run(parsed.script);
  if (outcome == ScriptRunner::kScriptError)
    std::cerr << o.script << ":" << runner.error().line << ": " << runner.error().message << "\n";
  else
    std::cerr << o.script << ": " << runner.expectations() << " expectations, " << runner.failures()
              << " failed\n";
  return outcome;
}

}  // namespace sb
