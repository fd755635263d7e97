#pragma once
// The registry of component types: their fields (name -> member) and handlers (name ->
// method). Scene files, named messages and the automation driver all go through it.
//
//   Register<Keypad>("Keypad")
//       .Field("inputText", &Keypad::inputText)
//       .Handler("OnButtonPress", &Keypad::OnButtonPress);   // void(std::string)
//   RegisterRecord<LevelsData>("LevelsData").Field("LevelObject", &LevelsData::LevelObject);
//   RegisterEnum<GameStatus>("GameStatus", {{"Playing", GameStatus::Playing}, ...});
//
// Field types: bool, int, float, std::string, Vec2, Vec3, Color, Ease, registered enums and
// records, Handle<GameObject>, Handle<C> for any component type, std::vector of any of these,
// and Event (a list of handler bindings).
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <typeindex>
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

struct FieldInfo {
  std::string name;
  std::string typeName;
  // Reads JSON into the field of `c`; reports problems through the context.
  std::function<void(Component& c, const json& v, FieldContext& ctx, const std::string& where)>
      read;
  std::function<json(const Component& c)> write;
  std::function<void(Component& c, const RemapTable& t)> remap;  // only for reference fields
};

struct HandlerInfo {
  std::string name;
  std::vector<std::string> params;  // parameter type names
  std::function<bool(Component& c, const std::vector<Arg>& args, std::string& error)> call;
};

struct TypeInfo {
  std::string name;
  std::type_index type{typeid(void)};
  const TypeInfo* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::function<std::unique_ptr<Component>(const Component&)> clone;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  const FieldInfo* FindField(std::string_view n) const;      // own or inherited
  const HandlerInfo* FindHandler(std::string_view n) const;  // own or inherited
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

struct RecordInfo {
  std::string name;
  struct RecField {
    std::string name;
    std::string typeName;
    std::function<void(void* rec, const json& v, FieldContext& ctx, const std::string& where)> read;
    std::function<json(const void* rec)> write;
    std::function<void(void* rec, const RemapTable& t)> remap;
  };
  std::vector<RecField> fields;
};

struct EnumInfo {
  std::string name;
  std::vector<std::pair<std::string, int>> values;
};

class Registry {
 public:
  static Registry& Get();
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index t) const;
  const RecordInfo* FindRecord(std::type_index t) const;
  const EnumInfo* FindEnum(std::type_index t) const;
  std::vector<std::string> TypeNames() const;

  TypeInfo& AddType(std::string name, std::type_index t);
  RecordInfo& AddRecord(std::string name, std::type_index t);
  EnumInfo& AddEnum(std::string name, std::type_index t);

 private:
  std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
  std::map<std::type_index, TypeInfo*> byType_;
  std::map<std::type_index, std::unique_ptr<RecordInfo>> records_;
  std::map<std::type_index, std::unique_ptr<EnumInfo>> enums_;
};

// ---------------------------------------------------------------------------------------------
// Codecs.

std::string JsonTypeName(const json& v);

template <>
struct FieldCodec<bool> {
  static std::string Name() { return "bool"; }
  static void Read(bool& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_boolean())
      f = v.get<bool>();
    else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1))
      f = v.get<int64_t>() == 1;
    else
      ctx.Error(w, "expected bool, got " + JsonTypeName(v));
  }
  static json Write(const bool& f) { return f; }
};
template <>
struct FieldCodec<int> {
  static std::string Name() { return "int"; }
  static void Read(int& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_number_integer() && v.get<int64_t>() >= INT32_MIN && v.get<int64_t>() <= INT32_MAX)
      f = static_cast<int>(v.get<int64_t>());
    else
      ctx.Error(w, "expected int, got " + JsonTypeName(v));
  }
  static json Write(const int& f) { return f; }
};
template <>
struct FieldCodec<float> {
  static std::string Name() { return "float"; }
  static void Read(float& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_number())
      f = v.get<float>();
    else
      ctx.Error(w, "expected float, got " + JsonTypeName(v));
  }
  static json Write(const float& f) { return f; }
};
template <>
struct FieldCodec<std::string> {
  static std::string Name() { return "string"; }
  static void Read(std::string& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_string())
      f = v.get<std::string>();
    else
      ctx.Error(w, "expected string, got " + JsonTypeName(v));
  }
  static json Write(const std::string& f) { return f; }
};
bool ReadFloats(const json& v, float* out, size_t n, size_t minN);
template <>
struct FieldCodec<Vec2> {
  static std::string Name() { return "Vec2"; }
  static void Read(Vec2& f, const json& v, FieldContext& ctx, const std::string& w) {
    float a[2] = {0, 0};
    if (ReadFloats(v, a, 2, 2))
      f = {a[0], a[1]};
    else
      ctx.Error(w, "expected Vec2 [x, y], got " + JsonTypeName(v));
  }
  static json Write(const Vec2& f) { return json::array({f.x, f.y}); }
};
template <>
struct FieldCodec<Vec3> {
  static std::string Name() { return "Vec3"; }
  static void Read(Vec3& f, const json& v, FieldContext& ctx, const std::string& w) {
    float a[3] = {0, 0, 0};
    if (ReadFloats(v, a, 3, 2))
      f = {a[0], a[1], a[2]};
    else
      ctx.Error(w, "expected Vec3 [x, y, z], got " + JsonTypeName(v));
  }
  static json Write(const Vec3& f) { return json::array({f.x, f.y, f.z}); }
};
bool ParseColor(const json& v, Color& out);
template <>
struct FieldCodec<Color> {
  static std::string Name() { return "Color"; }
  static void Read(Color& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (!ParseColor(v, f))
      ctx.Error(w, "expected Color \"#rrggbb[aa]\" or [r, g, b, a], got " + JsonTypeName(v));
  }
  static json Write(const Color& f) { return json::array({f.r, f.g, f.b, f.a}); }
};
template <>
struct FieldCodec<Ease> {
  static std::string Name() { return "Ease"; }
  static void Read(Ease& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_string())
      if (auto e = EaseFromName(v.get<std::string>())) {
        f = *e;
        return;
      }
    ctx.Error(w, "expected an ease name, got " +
                     (v.is_string() ? v.get<std::string>() : JsonTypeName(v)));
  }
  static json Write(const Ease& f) { return std::string(EaseName(f)); }
};
template <>
struct FieldCodec<Handle<GameObject>> {
  static std::string Name() { return "GameObject"; }
  static void Read(Handle<GameObject>& f, const json& v, FieldContext& ctx, const std::string& w) {
    if (v.is_object() && v.contains("prefab"))
      f = ctx.MakeTemplate(v, w);
    else
      f = ctx.ResolveObject(v, w);
  }
  static json Write(const Handle<GameObject>& f);
  static void Remap(Handle<GameObject>& f, const RemapTable& t) { f = t.Find(f.Get()); }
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
  static std::string Name() { return "Event"; }
  static void Read(Event& f, const json& v, FieldContext& ctx, const std::string& w) {
    ReadEvent(f, v, ctx, w);
  }
  static json Write(const Event& f) { return WriteEvent(f); }
  static void Remap(Event& f, const RemapTable& t) {
    for (auto& b : f.bindings) b.target = t.Find(b.target.Get());
  }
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
// Enums registered with RegisterEnum: written by name, read by name or number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static const EnumInfo* Info() { return Registry::Get().FindEnum(typeid(E)); }
  static std::string Name() { return Info() ? Info()->name : "enum"; }
  static void Read(E& f, const json& v, FieldContext& ctx, const std::string& w) {
    const EnumInfo* info = Info();
    if (info && v.is_string()) {
      for (auto& [n, val] : info->values)
        if (n == v.get<std::string>()) {
          f = static_cast<E>(val);
          return;
        }
      ctx.Error(w, "unknown " + info->name + " value \"" + v.get<std::string>() + "\"");
      return;
    }
    if (info && v.is_number_integer()) {
      for (auto& [n, val] : info->values)
        if (val == v.get<int>()) {
          f = static_cast<E>(val);
          return;
        }
    }
    ctx.Error(w, "expected a " + Name() + " value, got " + JsonTypeName(v));
  }
  static json Write(const E& f) {
    if (const EnumInfo* info = Info())
      for (auto& [n, val] : info->values)
        if (val == static_cast<int>(f)) return n;
    return static_cast<int>(f);
  }
};
// Records registered with RegisterRecord: a JSON object of their fields.
void ReadRecord(const RecordInfo* info, void* rec, const json& v, FieldContext& ctx,
                const std::string& w);
json WriteRecord(const RecordInfo* info, const void* rec);
void RemapRecord(const RecordInfo* info, void* rec, const RemapTable& t);
template <class T>
struct IsListOrHandle : std::false_type {};
template <class T>
struct IsListOrHandle<std::vector<T>> : std::true_type {};
template <class T>
struct IsListOrHandle<Handle<T>> : std::true_type {};
template <class R>
struct FieldCodec<R,
                  std::enable_if_t<std::is_class_v<R> && std::is_default_constructible_v<R> &&
                                   !std::is_base_of_v<Component, R> && !IsListOrHandle<R>::value>> {
  static const RecordInfo* Info() { return Registry::Get().FindRecord(typeid(R)); }
  static std::string Name() { return Info() ? Info()->name : "record"; }
  static void Read(R& f, const json& v, FieldContext& ctx, const std::string& w) {
    ReadRecord(Info(), &f, v, ctx, w);
  }
  static json Write(const R& f) { return WriteRecord(Info(), &f); }
  static void Remap(R& f, const RemapTable& t) { RemapRecord(Info(), &f, t); }
};

// ---------------------------------------------------------------------------------------------
// Handler argument conversion.

bool ArgTo(const Arg& a, bool& out);
bool ArgTo(const Arg& a, int& out);
bool ArgTo(const Arg& a, float& out);
bool ArgTo(const Arg& a, std::string& out);
template <class T>
std::string ArgTypeName() {
  if constexpr (std::is_same_v<T, bool>)
    return "bool";
  else if constexpr (std::is_same_v<T, int>)
    return "int";
  else if constexpr (std::is_same_v<T, float>)
    return "float";
  else
    return "string";
}

template <class T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <class F, class Owner>
  TypeBuilder& Field(std::string name, F Owner::*member) {
    static_assert(std::is_base_of_v<Owner, T>);
    FieldInfo fi;
    fi.name = name;
    fi.typeName = FieldCodec<F>::Name();
    fi.read = [member](Component& c, const json& v, FieldContext& ctx, const std::string& w) {
      FieldCodec<F>::Read(static_cast<T&>(c).*member, v, ctx, w);
    };
    fi.write = [member](const Component& c) {
      return FieldCodec<F>::Write(static_cast<const T&>(c).*member);
    };
    if constexpr (requires(F & f, const RemapTable& t) { FieldCodec<F>::Remap(f, t); })
      fi.remap = [member](Component& c, const RemapTable& t) {
        FieldCodec<F>::Remap(static_cast<T&>(c).*member, t);
      };
    info_.fields.push_back(std::move(fi));
    return *this;
  }

  // Methods taking nothing, or bool / int / float / string arguments (by value or const&).
  // A method returning a Sequence is started as a timed sequence of the component.
  template <class R, class Owner, class... P>
  TypeBuilder& Handler(std::string name, R (Owner::*method)(P...)) {
    static_assert(std::is_base_of_v<Owner, T>);
    HandlerInfo hi;
    hi.name = name;
    (hi.params.push_back(ArgTypeName<std::decay_t<P>>()), ...);
    hi.call = [method](Component& c, const std::vector<Arg>& args, std::string& err) {
      return CallWith<R, Owner, std::decay_t<P>...>(static_cast<T&>(c), method, args, err,
                                                    std::index_sequence_for<P...>{});
    };
    info_.handlers.push_back(std::move(hi));
    return *this;
  }

  // Declares that T derives from an already registered type (its fields and handlers apply).
  TypeBuilder& Base(std::string_view baseName) {
    info_.base = Registry::Get().Find(baseName);
    return *this;
  }

 private:
  template <class R, class Owner, class... D, class M, size_t... I>
  static bool CallWith(T& obj, M method, const std::vector<Arg>& args, std::string& err,
                       std::index_sequence<I...>) {
    std::tuple<D...> vals;
    if (args.size() < sizeof...(D)) {
      err = "needs " + std::to_string(sizeof...(D)) + " argument(s), got " +
            std::to_string(args.size());
      return false;
    }
    bool ok = true;
    ((ok = ok && ArgTo(args[I], std::get<I>(vals))), ...);
    if (!ok) {
      err = "argument of the wrong type";
      return false;
    }
    if constexpr (std::is_same_v<R, Sequence>)
      obj.StartCoroutine((obj.*method)(std::get<I>(vals)...));
    else
      (obj.*method)(std::get<I>(vals)...);
    return true;
  }
  TypeInfo& info_;
};

template <class T>
TypeBuilder<T> Register(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  TypeInfo& info = Registry::Get().AddType(std::move(name), typeid(T));
  if constexpr (std::is_default_constructible_v<T>)
    info.create = [] { return std::unique_ptr<Component>(new T()); };
  if constexpr (std::is_copy_constructible_v<T>)
    info.clone = [](const Component& c) {
      return std::unique_ptr<Component>(new T(static_cast<const T&>(c)));
    };
  return TypeBuilder<T>(info);
}

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordInfo& info) : info_(info) {}
  template <class F>
  RecordBuilder& Field(std::string name, F R::*member) {
    RecordInfo::RecField f;
    f.name = name;
    f.typeName = FieldCodec<F>::Name();
    f.read = [member](void* r, const json& v, FieldContext& ctx, const std::string& w) {
      FieldCodec<F>::Read(static_cast<R*>(r)->*member, v, ctx, w);
    };
    f.write = [member](const void* r) {
      return FieldCodec<F>::Write(static_cast<const R*>(r)->*member);
    };
    if constexpr (requires(F & x, const RemapTable& t) { FieldCodec<F>::Remap(x, t); })
      f.remap = [member](void* r, const RemapTable& t) {
        FieldCodec<F>::Remap(static_cast<R*>(r)->*member, t);
      };
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  RecordInfo& info_;
};

template <class R>
RecordBuilder<R> RegisterRecord(std::string name) {
  return RecordBuilder<R>(Registry::Get().AddRecord(std::move(name), typeid(R)));
}

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo& info = Registry::Get().AddEnum(std::move(name), typeid(E));
  info.values.clear();
  for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
}

// Reads / writes a registered field of a component by name (automation driver, tests).
json GetFieldJson(const Component& c, std::string_view field);
bool SetFieldJson(Component& c, std::string_view field, const json& v, std::string& error);
// Every registered field of a component as one JSON object.
json DumpComponent(const Component& c);

// The engine's own component types.
void RegisterEngineTypes();

}  // namespace sb
