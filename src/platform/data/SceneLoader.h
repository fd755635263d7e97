#pragma once
// Module data: the type registry with its field codecs, the engine's type registrations, the scene
// loader and validator support. Headers include math, anim (eases) and object; sources may include
// every engine module whose types they register or build.
//
// Reads scene and prefab files (JSON) into a world.
//
// A scene file: {"objects": [object...]}. An object:
//   {"name": "Tray", "tag": "Untagged", "layer": 0, "active": true,
//    "position": [x, y, z], "rotation": [x, y, z], "scale": [x, y, z],   (all local)
//    "components": [{"type": "SpriteRenderer", "enabled": true, "fields": {...}}],
//    "children": [object...]}
// or a prefab instance: {"prefab": "prefabs/Slot.json", ...} whose own keys override the
// prefab's root (components merge by type, children merge by name or are added).
// References in field values: {"ref": "Root/Child"} (an object; add "component": "Type" for a
// component). Inside a prefab file, "./Child" and "." are relative to the prefab's root.
// {"prefab": "prefabs/X.json"} as a field value makes a template the scene keeps for copies.
// A scene may open its view with {"camera": {"position": [x, y, z], "orthographicSize": s,
// "background": colour}}; every key left out takes the engine's default.
// Bindings (Event fields): [{"target": "Path", "component": "Type", "handler": "Name",
// "args": [..]}] ("arg" for a single argument).
//
// Loading is two-phase: every object is built first, then fields are read and references
// resolved. Every problem is reported with the file and the JSON path; a file with problems is
// refused whole.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/Registry.h"
#include "platform/render/Camera.h"

namespace sb {

class World;

struct LoadResult {
  bool ok = false;
  std::vector<std::string> errors;  // "file: /json/path: message"
  std::vector<std::unique_ptr<GameObject>> roots;
  Camera camera;  // the scene's "camera", over the engine's defaults
};

class SceneLoader {
 public:
  SceneLoader(World& world, std::filesystem::path assetRoot);
  // Builds the objects of a scene file without activating them.
  LoadResult LoadFile(const std::string& relativeFile);
  LoadResult LoadJson(const json& doc, const std::string& fileLabel);

 private:
  World& world_;
  std::filesystem::path root_;
};

}  // namespace sb
