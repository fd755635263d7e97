/*
 * Turns a path written in a script into an object of the world, or into an error text and nullptr.
 * The head of the path picks a starting object by root name, by name anywhere, by component type
 * or through a reference field, and the remaining names lead down through its children. Every walk
 * skips templates and objects about to be destroyed together with all that lies below them, while
 * hidden objects stay reachable.
 */
#include "platform/headless/ScriptPath.h"

#include <charconv>
#include <vector>

#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/UI.h"

namespace sb {

// UI positions are measured from the middle of the screen, so half the design size moves the
// origin to the bottom left: (0, 0) becomes (540, 960). An object without a RectTransform, or with
// no Canvas found for it, goes through the camera instead.
Vec2 ScreenPointOf(const World& w, const GameObject& o) {
  if (o.GetComponent<RectTransform>() && o.GetComponentInParent<Canvas>()) {
    Vec2 c = o.position().xy();
    return {c.x + Camera::kDesignWidth * 0.5f, c.y + Camera::kDesignHeight * 0.5f};
  }
  return w.camera.WorldToScreenPoint(o.position()).xy();
}

namespace {

bool Usable(const GameObject& o) {
  return !o.isTemplate() && !o.destroyPending();
}

// The parts are views into p, so its text must outlive them. There is always at least one part,
// even for an empty string, which lets FromRoots read parts[0] unchecked. A doubled or trailing
// slash gives an empty name.
std::vector<std::string_view> SplitSlash(std::string_view p) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= p.size()) {
    size_t end = p.find('/', start);
    if (end == std::string_view::npos) end = p.size();
    parts.push_back(p.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Walks names below `o`, trying every same-named sibling before giving up.
GameObject* Descend(GameObject& o, const std::vector<std::string_view>& parts, size_t i) {
  // i is the index of the next name to match; once none is left, o itself is the object sought. A
  // child that matches by name but lacks the rest of the path returns nullptr, and the loop moves
  // on to its next sibling.
  if (i == parts.size()) return &o;
  for (auto& ch : o.children())
    if (Usable(*ch) && ch->name == parts[i])
      if (GameObject* hit = Descend(*ch, parts, i + 1)) return hit;
  return nullptr;
}

GameObject* FromRoots(const World& w, std::string_view path) {
  auto parts = SplitSlash(path);
  for (auto& r : w.roots())
    if (Usable(*r) && r->name == parts[0])
      if (GameObject* hit = Descend(*r, parts, 1)) return hit;
  return nullptr;
}

// Calls fn on the parent before its children. Returning early leaves out the whole subtree, not
// just this object.
void Walk(GameObject& o, const std::function<void(GameObject&)>& fn) {
  if (!Usable(o)) return;
  fn(o);
  for (auto& ch : o.children()) Walk(*ch, fn);
}

Component* FindComponentOfType(const World& w, std::string_view type) {
  Component* hidden = nullptr;
  Component* shown = nullptr;
  ForEachSceneObject(w, [&](GameObject& o) {
    // The walk has no way to stop, so the callback ignores the remaining objects once a shown one
    // is found. A hidden match is kept only as a fallback, and the first one wins.
    if (shown) return;
    if (Component* c = o.GetComponentByName(type)) {
      if (o.activeInHierarchy())
        shown = c;
      else if (!hidden)
        hidden = c;
    }
  });
  return shown ? shown : hidden;
}

// Reads "Field", "Field[2]", "Field[2].Sub[0]" out of a component's fields.
bool ReadFieldChain(const Component& c, std::string_view chain, json& out, std::string& error) {
  // Each round reads one name and any indexes after it. "Items[2].Target" first takes the field
  // Items from the component, steps to entry 2 of that list, then reads the key Target of that
  // entry.
  bool firstPart = true;
  json cur;
  size_t i = 0;
  while (i < chain.size()) {
    size_t j = i;
    while (j < chain.size() && chain[j] != '.' && chain[j] != '[') ++j;
    std::string name(chain.substr(i, j - i));
    if (name.empty()) {
      error = "empty field name in \"" + std::string(chain) + "\"";
      return false;
    }
    if (firstPart) {
      // The first name must be a field registered for the component's type; later names are keys
      // of the JSON read so far.
      if (!c.type() || !c.type()->FindField(name)) {
        error = "component " + std::string(c.TypeName()) + " has no field \"" + name + "\"";
        return false;
      }
      cur = GetFieldJson(c, name);
      firstPart = false;
    } else {
      if (!cur.is_object() || !cur.contains(name)) {
        error = "no field \"" + name + "\" in \"" + std::string(chain) + "\"";
        return false;
      }
      // The child lives inside cur, so it is copied out before cur is replaced.
      json next = cur[name];
      cur = std::move(next);
    }
    // A loop, so that a list of lists can be read as "Grid[1][2]".
    while (j < chain.size() && chain[j] == '[') {
      size_t close = chain.find(']', j);
      if (close == std::string_view::npos) {
        error = "missing ] in \"" + std::string(chain) + "\"";
        return false;
      }
      std::string idx(chain.substr(j + 1, close - j - 1));
      // Allowing digits only refuses signs and blanks. A number too large for size_t passes here
      // and is caught by the from_chars result below.
      if (idx.empty() || idx.find_first_not_of("0123456789") != std::string::npos) {
        error = "bad index [" + idx + "]";
        return false;
      }
      size_t k = 0;
      auto [end, ec] = std::from_chars(idx.data(), idx.data() + idx.size(), k);
      if (ec != std::errc() || end != idx.data() + idx.size() || !cur.is_array() ||
          k >= cur.size()) {
        error = "index [" + idx + "] is outside the list (" +
                std::to_string(cur.is_array() ? cur.size() : 0) + " entries)";
        return false;
      }
      json next = cur[k];
      cur = std::move(next);
      j = close + 1;
    }
    // The name scan stops only at a dot, a bracket or the end, so another character can stand here
    // only after a closing bracket, as in "Items[0]x".
    if (j < chain.size()) {
      if (chain[j] != '.') {
        error = "unexpected \"" + std::string(1, chain[j]) + "\" in \"" + std::string(chain) + "\"";
        return false;
      }
      ++j;
    }
    i = j;
  }
  out = std::move(cur);
  return true;
}

}  // namespace

void ForEachSceneObject(const World& w, const std::function<void(GameObject&)>& fn) {
  for (auto& r : w.roots()) Walk(*r, fn);
}

json ReferencesAsPaths(const json& v) {
  if (v.is_object()) {
    // The other keys of a reference are dropped: {"ref": "A/B", "x": 1} becomes "A/B". An object
    // whose "ref" is neither text nor null is treated as an ordinary record and searched further.
    if (v.contains("ref") && (v["ref"].is_string() || v["ref"].is_null())) return v["ref"];
    json o = json::object();
    for (auto& [k, x] : v.items()) o[k] = ReferencesAsPaths(x);
    return o;
  }
  if (v.is_array()) {
    json a = json::array();
    for (auto& x : v) a.push_back(ReferencesAsPaths(x));
    return a;
  }
  return v;
}

GameObject* ResolveScriptPath(const World& w, std::string_view path, std::string& error) {
  if (path.empty()) {
    error = "empty object path";
    return nullptr;
  }
  // Only # and @ paths are split here: "#Shop/List/Row" gives the head "#Shop" and the rest
  // "List/Row". A plain path stays whole in head.
  std::string_view head = path, rest;
  if (path[0] == '#' || path[0] == '@') {
    size_t slash = path.find('/');
    if (slash != std::string_view::npos) {
      head = path.substr(0, slash);
      rest = path.substr(slash + 1);
    }
  }

  GameObject* base = nullptr;
  if (head[0] == '#') {
    std::string_view name = head.substr(1);
    ForEachSceneObject(w, [&](GameObject& o) {
      // Testing base first keeps the earliest match, as the walk still visits the objects after
      // it.
      if (!base && o.name == name) base = &o;
    });
    if (!base) {
      error = "no object named \"" + std::string(name) + "\"";
      return nullptr;
    }
  } else if (head[0] == '@') {
    std::string_view selector = head.substr(1);
    size_t dot = selector.find('.');
    // Without a dot the length is npos, which takes the whole selector as the type.
    std::string_view type = selector.substr(0, dot);
    // Tells a mistyped type name apart from a known type that no object in the scene carries at
    // the moment.
    if (!Registry::Get().Find(type)) {
      error = "no registered component type \"" + std::string(type) + "\"";
      return nullptr;
    }
    Component* c = FindComponentOfType(w, type);
    if (!c) {
      error = "no object carries a " + std::string(type);
      return nullptr;
    }
    if (dot == std::string_view::npos) {
      base = &c->gameObject();
    } else {
      json v;
      if (!ReadFieldChain(*c, selector.substr(dot + 1), v, error)) return nullptr;
      v = ReferencesAsPaths(v);
      if (v.is_null()) {
        error = std::string(selector) + " refers to nothing (empty or gone)";
        return nullptr;
      }
      if (!v.is_string()) {
        error = std::string(selector) + " is not a reference";
        return nullptr;
      }
      // The reference is known here only as a path, so it is looked up from the roots in the same
      // way as a plain path.
      base = FromRoots(w, v.get<std::string>());
      if (!base) {
        error = std::string(selector) + " refers to \"" + v.get<std::string>() +
                "\", which is not found";
        return nullptr;
      }
    }
  } else {
    // A plain path is resolved in full and returned here; the child lookup below serves only # and
    // @ paths.
    base = FromRoots(w, path);
    if (!base) error = "no object at \"" + std::string(path) + "\"";
    return base;
  }

  if (rest.empty()) return base;
  GameObject* hit = Descend(*base, SplitSlash(rest), 0);
  if (!hit) error = "\"" + base->Path() + "\" has no child path \"" + std::string(rest) + "\"";
  return hit;
}

}  // namespace sb
