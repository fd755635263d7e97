#pragma once
// Backend headless: recording services, fixed-step games for tests and the automation driver and
// its script language. Sits on top: may include any engine module.
//
// A headless game for tests and the automation driver: a world with recording services, fixed
// steps, and input helpers that speak in screen pixels or world units.
#include <filesystem>
#include <memory>
#include <string>

#include "platform/headless/HeadlessServices.h"
#include "platform/scene/World.h"

namespace sb {

class HeadlessGame {
 public:
  // `assetRoot` defaults to the repository's assets folder (set at build time).
  explicit HeadlessGame(std::filesystem::path assetRoot = DefaultAssetRoot(), uint32_t seed = 1);
  static std::filesystem::path DefaultAssetRoot();

  HeadlessServices svc;
  std::unique_ptr<World> world;
  World& w() { return *world; }

  bool Load(const std::string& scene) { return world->LoadSceneNow(scene); }
  // Why `scene` did not load, in a few words a person can act on (the log may not be shown).
  std::string LoadFailure(const std::string& scene) const;
  void Frames(int n, float dt = 1.0f / 60.0f);
  // Runs frames while a scene load asked for is being built; returns how many it took (the new
  // scene has replaced the last one, or was refused).
  int FramesUntilLoaded();
  void Seconds(float s, float dt = 1.0f / 60.0f);
  // Press and release on a screen point (two frames: press, release).
  void Tap(Vec2 screen);
  // Tap the centre of a UI element or scene object found by path.
  bool TapObject(const std::string& path);
  void Drag(Vec2 from, Vec2 to, int steps = 10);
  Vec2 WorldToScreen(Vec3 p) const { return world->camera.WorldToScreenPoint(p).xy(); }
  // Screen point at the centre of an object: its UI rect or its world position.
  Vec2 ScreenPointOf(const GameObject& o) const;
  GameObject* Find(const std::string& path) const;
};

}  // namespace sb
