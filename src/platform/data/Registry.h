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
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

// Callers register records and enums and read fields through this header too.
#include "platform/data/FieldAccess.h"
#include "platform/data/FieldCodec.h"
#include "platform/data/Record.h"

namespace sb {

struct FieldInfo {
  std::string name;
  std::string typeName;
  FieldAccess access;  // on the component, handed over as a Component*
  // Reads JSON into the field of `c`; reports problems through the context.
  void Read(Component& c, const json& v, FieldContext& ctx, const std::string& where) const {
    access.Read(static_cast<void*>(&c), v, ctx, where);
  }
  json Write(const Component& c) const { return access.Write(static_cast<const void*>(&c)); }
  bool HasRemap() const { return access.HasRemap(); }  // only reference fields have one
  void Remap(Component& c, const RemapTable& t) const { access.Remap(static_cast<void*>(&c), t); }
};

struct HandlerInfo {
  std::string name;
  std::vector<std::string> params;  // parameter type names
  bool Call(Component& c, const std::vector<Arg>& args, std::string& error) const {
    return invoke(c, method, args, error);
  }
  // The method pointer as bytes and the one function that knows its class and parameters.
  using Bytes = unsigned char[32];
  alignas(void*) Bytes method{};
  bool (*invoke)(Component& c, const Bytes& method, const std::vector<Arg>& args,
                 std::string& error) = nullptr;
};

struct TypeInfo {
  std::string name;
  std::type_index type{typeid(void)};
  const TypeInfo* base = nullptr;
  std::unique_ptr<Component> (*create)() = nullptr;
  std::unique_ptr<Component> (*clone)(const Component&) = nullptr;
  std::vector<FieldInfo> fields;
  std::vector<HandlerInfo> handlers;
  const FieldInfo* FindField(std::string_view n) const;      // own or inherited
  const HandlerInfo* FindHandler(std::string_view n) const;  // own or inherited
  void ForEachField(const std::function<void(const FieldInfo&)>& fn) const;
};

// A registration mistake, found at start-up: the message names the type and the member.
class RegistrationError : public std::logic_error {
 public:
  RegistrationError(const std::string& type, const std::string& problem)
      : std::logic_error("registering " + type + ": " + problem) {}
};

class Registry {
 public:
  // The registry in use: the program's own, or a test's while a ScopedRegistry lives.
  static Registry& Get();
  // Marks a set of registrations as done in this registry; false when it already was, so that a
  // set registers once per registry.
  bool MarkDone(std::string_view set);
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
  std::vector<std::string> done_;
};

// A registry of a test's own: registrations while it lives go to a fresh registry, which goes
// away with it, so that tests never register into the program's registry or see each other's.
class ScopedRegistry {
 public:
  ScopedRegistry();
  ~ScopedRegistry();
  ScopedRegistry(const ScopedRegistry&) = delete;
  ScopedRegistry& operator=(const ScopedRegistry&) = delete;

 private:
  std::unique_ptr<Registry> own_;
  Registry* previous_;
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
    // Lookups stop at the first match: a second field of this name could never be set.
    if (info_.FindField(name)) throw RegistrationError(info_.name, "two fields \"" + name + "\"");
    FieldInfo fi;
    fi.name = name;
    fi.typeName = FieldCodec<F>::Name();
    fi.access = FieldAccess::Of<Component, T>(member);
    info_.fields.push_back(std::move(fi));
    return *this;
  }

  // Methods taking nothing, or bool / int / float / string arguments (by value or const&).
  // A method returning a Sequence is started as a timed sequence of the component.
  template <class R, class Owner, class... P>
  TypeBuilder& Handler(std::string name, R (Owner::*method)(P...)) {
    static_assert(std::is_base_of_v<Owner, T>);
    if (info_.FindHandler(name))
      throw RegistrationError(info_.name, "two handlers \"" + name + "\"");
    HandlerInfo hi;
    hi.name = name;
    (hi.params.push_back(ArgTypeName<std::decay_t<P>>()), ...);
    using M = R (Owner::*)(P...);
    static_assert(sizeof(M) <= sizeof(HandlerInfo::Bytes));
    std::memcpy(hi.method, &method, sizeof(M));
    hi.invoke = [](Component& c, const HandlerInfo::Bytes& bytes, const std::vector<Arg>& args,
                   std::string& err) {
      M m;
      std::memcpy(&m, bytes, sizeof(M));
      return CallWith<R, Owner, std::decay_t<P>...>(static_cast<T&>(c), m, args, err,
                                                    std::index_sequence_for<P...>{});
    };
    info_.handlers.push_back(std::move(hi));
    return *this;
  }

  // Declares that T derives from B, whose fields and handlers then apply to T. Named by its C++
  // type: a base registered later, or never, is reported at start-up instead of leaving T
  // without the base's fields and handlers.
  template <class B>
  TypeBuilder& Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    info_.base = Registry::Get().Find(typeid(B));
    if (!info_.base) throw RegistrationError(info_.name, "base type is not registered yet");
    if (!info_.fields.empty() || !info_.handlers.empty())
      throw RegistrationError(info_.name, "base named after its own fields or handlers");
    return *this;
  }

 private:
  template <class R, class Owner, class... D, class M, size_t... I>
  static bool CallWith(T& obj, M method, const std::vector<Arg>& args, std::string& err,
                       std::index_sequence<I...>) {
    std::tuple<D...> vals;
    // Exactly as many as it takes, as a scene file's binding must give: an extra one is a
    // mistake in the caller, not something to drop.
    if (args.size() != sizeof...(D)) {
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

// Reads / writes a registered field of a component by name (automation driver, tests).
json GetFieldJson(const Component& c, std::string_view field);
bool SetFieldJson(Component& c, std::string_view field, const json& v, std::string& error);
// Every registered field of a component as one JSON object.
json DumpComponent(const Component& c);

// The engine's own component types.
void RegisterEngineTypes();

}  // namespace sb
