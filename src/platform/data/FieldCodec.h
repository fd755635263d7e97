#pragma once
// Field codecs: how one C++ field type is read from and written to scene JSON (bool, int,
// float, std::string, Vec2, Vec3, Color, Ease, Handle<GameObject>, Handle<C>, Event and lists
// of these). Records and enums are in Record.h; the type registry that uses both in Registry.h.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Event.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

using json = nlohmann::json;

// What reading a field needs from the loader: resolving references and making templates.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // {"ref": "Path"} -> object; nullptr with an error when unresolved ({"ref": null} is none).
  virtual GameObject* ResolveObject(const json& v, const std::string& where) = 0;
  // {"prefab": "prefabs/X.json"} -> a template object the scene keeps for copies.
  virtual GameObject* MakeTemplate(const json& v, const std::string& where) = 0;
  virtual void Error(const std::string& where, const std::string& message) = 0;
};

// Original -> copy, for re-pointing references after Instantiate.
struct RemapTable {
  std::map<const Trackable*, Trackable*> map;
  template <class T>
  T* Find(T* p) const {
    if (!p) return nullptr;
    auto it = map.find(static_cast<const Trackable*>(p));
    return it == map.end() ? p : static_cast<T*>(it->second);
  }
};

// Converts one C++ field type to and from JSON.
template <class T, class = void>
struct FieldCodec;

std::string JsonTypeName(const json& v);
// A JSON whole number within the range of int; larger ones are refused, never wrapped.
bool JsonToInt(const json& v, int& out);
// A finite JSON number that a float can hold; converting a larger one is undefined behaviour.
bool JsonToFloat(const json& v, float& out);
// Up to n floats from a list [a, b, ...] or an object keyed by the letters of `keys`
// ({"x": .., "y": ..}); the first minN are required, no other entry or key is allowed.
bool ReadFloats(const json& v, float* out, size_t n, size_t minN, std::string_view keys);
bool ParseColor(const json& v, Color& out);

// The plain field types' codecs are compiled once, in FieldCodecPlain.cpp: every registration
// file uses them, and their bodies are where the JSON library's templates get instantiated.
template <>
struct FieldCodec<bool> {
  static std::string Name();
  static void Read(bool& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const bool& f);
};
template <>
struct FieldCodec<int> {
  static std::string Name();
  static void Read(int& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const int& f);
};
template <>
struct FieldCodec<float> {
  static std::string Name();
  static void Read(float& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const float& f);
};
template <>
struct FieldCodec<std::string> {
  static std::string Name();
  static void Read(std::string& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const std::string& f);
};
template <>
struct FieldCodec<Vec2> {
  static std::string Name();
  static void Read(Vec2& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Vec2& f);
};
template <>
struct FieldCodec<Vec3> {
  static std::string Name();
  static void Read(Vec3& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Vec3& f);
};
template <>
struct FieldCodec<Color> {
  static std::string Name();
  static void Read(Color& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Color& f);
};
template <>
struct FieldCodec<Ease> {
  static std::string Name();
  static void Read(Ease& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Ease& f);
};

template <>
struct FieldCodec<Handle<GameObject>> {
  static std::string Name();
  static void Read(Handle<GameObject>& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Handle<GameObject>& f);
  static void Remap(Handle<GameObject>& f, const RemapTable& t);
};
Component* ResolveComponentRef(GameObject* o, const json& v, const std::type_info& want,
                               FieldContext& ctx, const std::string& where);
json WriteComponentRef(const Component* c);
template <class C>
struct FieldCodec<Handle<C>, std::enable_if_t<std::is_base_of_v<Component, C>>> {
  static std::string Name() { return "ref"; }
  static void Read(Handle<C>& f, const json& v, FieldContext& ctx, const std::string& w) {
    GameObject* o =
        (v.is_object() && v.contains("prefab")) ? ctx.MakeTemplate(v, w) : ctx.ResolveObject(v, w);
    f = dynamic_cast<C*>(ResolveComponentRef(o, v, typeid(C), ctx, w));
    if (o && !f) {
      // ResolveComponentRef checks by name; fall back to the C++ type.
      f = o->GetComponent<C>();
      if (!f) ctx.Error(w, "object \"" + o->Path() + "\" has no component of the wanted type");
    }
  }
  static json Write(const Handle<C>& f) { return WriteComponentRef(f.Get()); }
  static void Remap(Handle<C>& f, const RemapTable& t) { f = t.Find(f.Get()); }
};
void ReadEvent(Event& e, const json& v, FieldContext& ctx, const std::string& w);
json WriteEvent(const Event& e);
template <>
struct FieldCodec<Event> {
  static std::string Name();
  static void Read(Event& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Event& f);
  static void Remap(Event& f, const RemapTable& t);
};
template <class T>
struct FieldCodec<std::vector<T>> {
  static std::string Name() { return "list of " + FieldCodec<T>::Name(); }
  static void Read(std::vector<T>& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (!v.is_array()) {
      ctx.Error(w, "expected a list, got " + JsonTypeName(v));
      return;
    }
    f.clear();
    f.resize(v.size());
    for (size_t i = 0; i < v.size(); ++i)
      FieldCodec<T>::Read(f[i], v[i], ctx, w + "/" + std::to_string(i));
  }
  static json Write(const std::vector<T>& f) {
    json a = json::array();
    for (auto& x : f) a.push_back(FieldCodec<T>::Write(x));
    return a;
  }
  static void Remap(std::vector<T>& f, const RemapTable& t) {
    if constexpr (requires(T & x) { FieldCodec<T>::Remap(x, t); })
      for (auto& x : f) FieldCodec<T>::Remap(x, t);
  }
};

}  // namespace sb
