// What the page may ask the running game, as JSON text:
//   Module.ccall('snackbox_probe', 'string', ['string'], ['Levels/Level0/Trays/DonutTray/Donut1'])
//     -> {"scene":"04Gameplay","found":true,"shown":true,"screen":[x,y],"world":[x,y,z],"scale":s}
//        screen is in design units (1080 x 1920, origin bottom left), as a finger would touch it;
//        scale is its own scale (0 while a button pops in)
//   Module.ccall('snackbox_world_to_screen', 'string', ['number', 'number'], [x, y]) -> [x,y]
//   Module.ccall('snackbox_field', 'string', ['string', 'string', 'string'],
//                ['@LevelHandler', 'LevelHandler', 'DonutsToPlace']) -> {"value":2}
//   Module.ccall('snackbox_setting', 'string', ['string'], ['Level_Number'])
//     -> {"present":true,"value":2}
//   Module.ccall('snackbox_frame_times', 'string', [], [])
//     -> {"frames":n,"totalMs":t,"stepMs":s,"meanMs":m,"worstMs":w}
#include <emscripten.h>

#include <nlohmann/json.hpp>
#include <string>

#include "platform/data/Registry.h"
#include "platform/headless/ScriptPath.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"
#include "platform/sdl/MainLoop.h"
#include "platform/web/PageWorld.h"

namespace sb {
namespace {

World* g_world = nullptr;
std::string g_answer;  // the text handed to the page stays alive until the next question

const char* Answer(const nlohmann::json& j) {
  g_answer = j.dump();
  return g_answer.c_str();
}

}  // namespace

void ShowWorldToPage(World* world) {
  g_world = world;
}

World* WorldOnPage() {
  return g_world;
}

}  // namespace sb

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* snackbox_probe(const char* path) {
  using sb::g_world;
  nlohmann::json j;
  if (!g_world) return sb::Answer({{"scene", nullptr}});
  j["scene"] = g_world->activeSceneName();
  if (path && *path) {
    std::string error;
    sb::GameObject* o = sb::ResolveScriptPath(*g_world, path, error);
    j["found"] = o != nullptr;
    if (o) {
      sb::Vec2 s = sb::ScreenPointOf(*g_world, *o);
      sb::Vec3 p = o->position();
      j["shown"] = o->activeInHierarchy();
      j["screen"] = {s.x, s.y};
      j["world"] = {p.x, p.y, p.z};
      j["scale"] = o->localScale().x;
    } else {
      j["error"] = error;
    }
  }
  return sb::Answer(j);
}

EMSCRIPTEN_KEEPALIVE const char* snackbox_field(const char* path, const char* component,
                                                const char* field) {
  if (!sb::g_world || !path || !component || !field) return sb::Answer(nullptr);
  std::string error;
  sb::GameObject* o = sb::ResolveScriptPath(*sb::g_world, path, error);
  sb::Component* c = o ? o->GetComponentByName(component) : nullptr;
  if (!c || !c->type() || !c->type()->FindField(field))
    return sb::Answer({{"error", o ? std::string("no such component or field") : error}});
  return sb::Answer({{"value", sb::ReferencesAsPaths(sb::GetFieldJson(*c, field))}});
}

EMSCRIPTEN_KEEPALIVE const char* snackbox_world_to_screen(double x, double y) {
  if (!sb::g_world) return sb::Answer(nullptr);
  sb::Vec2 s = sb::g_world->camera.WorldToScreenPoint({float(x), float(y), 0}).xy();
  return sb::Answer({s.x, s.y});
}

EMSCRIPTEN_KEEPALIVE const char* snackbox_setting(const char* key) {
  if (!sb::g_world || !key) return sb::Answer(nullptr);
  return sb::Answer({{"present", sb::g_world->settings().HasKey(key)},
                     {"value", sb::g_world->settings().GetInt(key)}});
}

EMSCRIPTEN_KEEPALIVE const char* snackbox_frame_times() {
  const sb::FrameTimes& t = sb::MeasuredFrameTimes();
  return sb::Answer({{"frames", t.frames},
                     {"totalMs", t.totalMs},
                     {"stepMs", t.stepMs},
                     {"meanMs", t.meanMs()},
                     {"worstMs", t.worstMs}});
}

}  // extern "C"
