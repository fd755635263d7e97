#pragma once
// A painting canvas on a flat mesh in a bare world, set up the way a scene would set it up:
// fields first, then the object is shown (creation runs).
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "game/GameTypes.h"
#include "paint/PelmarMasking.h"
#include "paint/terynaam.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Mesh.h"
#include "platform/scene/World.h"

namespace sb::testing {

// A picture whose every pixel is (x, y, 7, alpha).
inline std::shared_ptr<Texture2D> Picture(int w, int h, uint8_t alpha = 255) {
  auto t = std::make_shared<Texture2D>(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint8_t* p = &t->pixels[(size_t(y) * size_t(w) + size_t(x)) * 4];
      p[0] = uint8_t(x);
      p[1] = uint8_t(y);
      p[2] = 7;
      p[3] = alpha;
    }
  return t;
}

class CanvasTest : public ::testing::Test {
 protected:
  HeadlessServices svc;
  std::unique_ptr<World> world;
  GameObject* obj = nullptr;
  PelmarMasking* canvas = nullptr;
  Vec2 worldSize{8, 6};

  void SetUp() override {
    RegisterGameTypes();
    world = std::make_unique<World>(svc.services());
  }
  void TearDown() override { world.reset(); }
  World& w() { return *world; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world->Step(1.0f / 60.0f);
  }

  // Builds the canvas over `picture` (none: a canvas without clearing image); `configure` sets
  // the fields before creation.
  PelmarMasking& Make(std::shared_ptr<Texture2D> picture,
                      const std::function<void(PelmarMasking&)>& configure = {},
                      bool withSubscriber = false) {
    obj = &w().CreateObject("Canvas");
    obj->SetActive(false);
    obj->AddComponent<MeshFilter>().size = worldSize;
    auto& r = obj->AddComponent<MeshRenderer>();
    if (picture) r.material.SetTexture("_MainTex", picture);
    obj->AddComponent<MeshCollider>().size = worldSize;
    canvas = &obj->AddComponent<PelmarMasking>();
    if (configure) configure(*canvas);
    if (withSubscriber) obj->AddComponent<terynaam>();
    obj->SetActive(true);
    return *canvas;
  }

  uint8_t Alpha(int x, int y) const {
    return canvas->pixels[(size_t(y) * size_t(canvas->texWidth) + size_t(x)) * 4 + 3];
  }
  // Screen point over the centre of canvas pixel (x, y).
  Vec2 ScreenOf(float x, float y) {
    Vec3 world{(x + 0.5f) / float(canvas->texWidth) * worldSize.x - worldSize.x * 0.5f,
               (y + 0.5f) / float(canvas->texHeight) * worldSize.y - worldSize.y * 0.5f, 0};
    return w().camera.WorldToScreenPoint(world).xy();
  }
  int Changed(uint8_t from) const {
    int n = 0;
    for (size_t i = 3; i < canvas->pixels.size(); i += 4) n += canvas->pixels[i] != from;
    return n;
  }
};

}  // namespace sb::testing
