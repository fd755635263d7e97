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
// A prefab instance with "deferred": true is loaded as an empty shell that takes its name (which
// it must give), tag, layer, shown state and transform from its own entry alone; its prefab is
// read and built by World::BuildDeferred. References from outside may point at the shell, never
// inside it.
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

// What a deferred shell keeps to be built later.
struct DeferredContent {
  json node;               // the instance's own entry, as its file wrote it
  std::string parentPath;  // where the prefab's "./" references start from
  std::string file, ptr;   // where the entry was written, for problems
  int depth = 0;           // prefab nesting at the entry
};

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
  // Builds a deferred shell's components and children into it (not yet awake); `roots` gets any
  // new root the build needs (the templates its fields hold). On a problem the shell is left
  // empty and `errors` says why.
  bool BuildDeferred(GameObject& shell, const DeferredContent& content,
                     std::vector<std::string>& errors,
                     std::vector<std::unique_ptr<GameObject>>& roots);
  // Expands deferred instances at once, as if they were not deferred (the validator's check of
  // what they hold).
  bool expandDeferred = false;

 private:
  World& world_;
  std::filesystem::path root_;
};

// A scene file built in slices across frames: each Advance reads the file (the first piece) or
// does pieces (one object expanded or built, wherever it sits in its tree, or a component's fields
// read) until `units` of them are spent, so the same file takes the same number of slices on any
// machine.
// Nothing of it joins the world; Take hands the result over once Advance has said it is done.
class StagedLoad {
 public:
  StagedLoad(World& world, std::filesystem::path assetRoot, const std::string& relativeFile);
  ~StagedLoad();
  StagedLoad(const StagedLoad&) = delete;
  StagedLoad& operator=(const StagedLoad&) = delete;
  // True once the build is finished (or was refused).
  bool Advance(size_t units);
  LoadResult Take();

 private:
  struct Impl;
  World& world_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace sb
