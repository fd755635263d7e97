/*
 * Drives a World by hand over recording services. Loading, time and pointer helpers all advance
 * through Frames, which steps the world by a fixed dt, so a run's length is counted in frames and
 * not in wall-clock time.
 */
#include "platform/headless/HeadlessGame.h"

#include "platform/headless/ScriptPath.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/services/AssetDir.h"
#include "platform/ui/UI.h"

namespace sb {

std::filesystem::path HeadlessGame::DefaultAssetRoot() {
  return BuiltInAssetDir();
}

HeadlessGame::HeadlessGame(std::filesystem::path assetRoot, uint32_t seed) {
  svc.random.Seed(seed);
  // The services are pointers into svc, which is declared before world and so is destroyed after
  // it.
  world = std::make_unique<World>(svc.services());
  world->SetAssetRoot(std::move(assetRoot));
}

std::string HeadlessGame::LoadFailure(const std::string& scene) const {
  if (!world->catalogue().IndexOf(scene)) return "no scene \"" + scene + "\" in the catalogue";
  std::string why;
  for (const std::string& e : world->lastLoadErrors()) why += (why.empty() ? "" : "; ") + e;
  return why.empty() ? "it did not become the active scene" : why;
}

int HeadlessGame::FramesUntilLoaded() {
  int n = 0;
  const uint64_t before = w().sceneLoads();
  do {
    // At least one frame runs, so the result is 1 even with nothing pending.
    Frames(1);
    ++n;
  } while (w().loadPending() && w().sceneLoads() == before);
  return n;
}

void HeadlessGame::Frames(int n, float dt) {
  for (int i = 0; i < n; ++i) {
    // Set before Step, so events recorded during the first step from count 0 carry frame 1.
    svc.recorder.frame = world->time.frameCount() + 1;
    world->Step(dt);
  }
}

void HeadlessGame::Seconds(float s, float dt) {
  // Rounds up to whole frames; the small subtraction absorbs float error, so 30.00001 gives 30
  // frames while 30.6 gives 31.
  int n = static_cast<int>(std::ceil(s / dt - 1e-4f));
  Frames(n, dt);
}

void HeadlessGame::Tap(Vec2 screen) {
  world->input.PointerDown(screen);
  // Press and release fall in separate frames, so the world steps once with the pointer down.
  Frames(1);
  world->input.PointerUp(screen);
  Frames(1);
}

Vec2 HeadlessGame::ScreenPointOf(const GameObject& o) const {
  return sb::ScreenPointOf(*world, o);
}

bool HeadlessGame::TapObject(const std::string& path) {
  GameObject* o = Find(path);
  if (!o) return false;
  Tap(ScreenPointOf(*o));
  return true;
}

void HeadlessGame::Drag(Vec2 from, Vec2 to, int steps) {
  world->input.PointerDown(from);
  Frames(1);
  for (int i = 1; i <= steps; ++i) {
    // Starts at 1/steps and ends at exactly 1, so the last move reaches `to` before release.
    float t = static_cast<float>(i) / static_cast<float>(steps);
    world->input.PointerMove(from + (to - from) * t);
    Frames(1);
  }
  world->input.PointerUp(to);
  Frames(1);
}

GameObject* HeadlessGame::Find(const std::string& path) const {
  if (GameObject* o = world->Find(path)) return o;
  return world->FindIncludingHidden(path);
}

}  // namespace sb
