#pragma once
// Object paths of automation scripts:
//   Canvas/Dialogs/Pause      a path of names from a scene root (hidden objects included)
//   #Name                     the first object of that name anywhere, hidden ones included
//   @Type                     the first object carrying a component of that registered type,
//                             shown ones first
//   @Type.Field               the object a reference field of that component points at
//   @Type.Field[i]            entry i of a list field; `.Sub` reads a field of a record entry
// Any of the last four may go on with "/Child/Grandchild".
#include <string>
#include <string_view>

#include "platform/data/Registry.h"
#include "platform/math/Math.h"

namespace sb {

class World;
class GameObject;

// Where a finger would touch the object, in design screen units (1080 x 1920, origin bottom
// left): a UI element by its rect's centre, a scene object through the camera.
Vec2 ScreenPointOf(const World& w, const GameObject& o);

// nullptr with `error` set when nothing matches.
GameObject* ResolveScriptPath(const World& w, std::string_view path, std::string& error);

// Objects of the scene in order (parents before children, roots in scene order), templates left
// out, hidden ones included.
void ForEachSceneObject(const World& w, const std::function<void(GameObject&)>& fn);

// Replaces every written reference ({"ref": "A/B", ...}) by its path (or null), so that what a
// script prints and compares reads as object paths.
json ReferencesAsPaths(const json& v);

}  // namespace sb
