#pragma once
// A bare world with recording services, stepped at a fixed 60 fps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Registry.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/scene/World.h"

namespace sb::test {

// Writes every lifecycle call into a shared journal as "name.Call".
struct Journal {
  std::vector<std::string> lines;
  bool Has(const std::string& l) const {
    for (auto& x : lines)
      if (x == l) return true;
    return false;
  }
  int Count(const std::string& l) const {
    int n = 0;
    for (auto& x : lines) n += x == l;
    return n;
  }
};

class EngineTest : public ::testing::Test {
 protected:
  ScopedRegistry registry;  // what a test registers goes with it, after its world
  Journal j;                // outlives the world: components write to it until they are destroyed
  HeadlessServices svc;
  std::unique_ptr<World> world = std::make_unique<World>(svc.services());
  World& w() { return *world; }
  void Frames(int n, float dt = 1.0f / 60.0f) {
    for (int i = 0; i < n; ++i) world->Step(dt);
  }
};

class Recorder : public Component {
 public:
  explicit Recorder(Journal* j = nullptr, std::string n = "r") : journal(j), name(std::move(n)) {}
  Journal* journal;
  std::string name;
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnMouseDown() override { Log("OnMouseDown"); }
  void OnMouseDrag() override { Log("OnMouseDrag"); }
  void OnMouseUp() override { Log("OnMouseUp"); }
  void OnTriggerEnter2D(Collider2D&) override { Log("OnTriggerEnter2D"); }
  void OnTriggerExit2D(Collider2D&) override { Log("OnTriggerExit2D"); }
  void OnSceneLoaded() override { Log("OnSceneLoaded"); }

 private:
  void Log(const char* what) {
    if (journal) journal->lines.push_back(name + "." + what);
  }
};

}  // namespace sb::test
