/*
 * Holds the registry in use and the by-name access to component fields and handler arguments that
 * is built on it. Registrations fill the maps once, keyed by name and by C++ type. After that a
 * field is found through a component's TypeInfo, searching its bases too, and read or written by
 * its codec. ScopedRegistry swaps the current registry for a fresh one during its lifetime.
 * SetFieldJson reads outside a scene load, with a small context that gathers the errors as text.
 */
#include "platform/data/Registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/math/FromChars.h"
#include "platform/scene/World.h"

namespace sb {

namespace {
// Returns a reference to the pointer itself, so that ScopedRegistry can replace it. The statics
// are built on the first call, so a registration made during static initialisation already finds a
// registry.
Registry*& Current() {
  static Registry program;
  static Registry* current = &program;
  return current;
}
}  // namespace

Registry& Registry::Get() {
  return *Current();
}

bool Registry::MarkDone(std::string_view set) {
  if (std::find(done_.begin(), done_.end(), set) != done_.end()) return false;
  done_.emplace_back(set);
  return true;
}

// Remembers the registry that was in use, so scopes can be nested as long as they end in reverse
// order.
ScopedRegistry::ScopedRegistry() : own_(std::make_unique<Registry>()), previous_(Current()) {
  Current() = own_.get();
}

ScopedRegistry::~ScopedRegistry() {
  // Runs before own_ is destroyed, so the current pointer does not outlive the registry it names.
  Current() = previous_;
}

const TypeInfo* Registry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second.get();
}

const TypeInfo* Registry::Find(std::type_index t) const {
  auto it = byType_.find(t);
  return it == byType_.end() ? nullptr : it->second;
}

const RecordInfo* Registry::FindRecord(std::type_index t) const {
  auto it = records_.find(t);
  return it == records_.end() ? nullptr : it->second.get();
}

const EnumInfo* Registry::FindEnum(std::type_index t) const {
  auto it = enums_.find(t);
  return it == enums_.end() ? nullptr : it->second.get();
}

std::vector<std::string> Registry::TypeNames() const {
  std::vector<std::string> out;
  for (auto& [n, _] : types_) out.push_back(n);
  return out;
}

TypeInfo& Registry::AddType(std::string name, std::type_index t) {
  // A second registration would replace the first one's fields and handlers unseen.
  if (types_.count(name)) throw RegistrationError(name, "registered twice");
  // Both checks come before the maps are touched, so a refused registration leaves them as they
  // were.
  if (auto it = byType_.find(t); it != byType_.end())
    throw RegistrationError(name, "the same C++ type is already registered as " + it->second->name);
  auto& slot = types_[name];
  // Each TypeInfo has its own allocation, so its address stays the same as the map grows. The type
  // index, the base pointers and the builders all keep that address.
  slot = std::make_unique<TypeInfo>();
  slot->name = name;
  slot->type = t;
  byType_[t] = slot.get();
  return *slot;
}

// Unlike AddType, this allows a second registration: the same object is reused with its fields
// emptied, so pointers from FindRecord stay valid.
RecordInfo& Registry::AddRecord(std::string name, std::type_index t) {
  auto& slot = records_[t];
  if (!slot) slot = std::make_unique<RecordInfo>();
  slot->name = std::move(name);
  slot->fields.clear();
  return *slot;
}

EnumInfo& Registry::AddEnum(std::string name, std::type_index t) {
  auto& slot = enums_[t];
  if (!slot) slot = std::make_unique<EnumInfo>();
  slot->name = std::move(name);
  return *slot;
}

// Searches the type's own fields first, then those of its base, and so on up; the first match
// wins.
const FieldInfo* TypeInfo::FindField(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& f : t->fields)
      if (f.name == n) return &f;
  return nullptr;
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view n) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (auto& h : t->handlers)
      if (h.name == n) return &h;
  return nullptr;
}

void TypeInfo::ForEachField(const std::function<void(const FieldInfo&)>& fn) const {
  // The base links lead from derived to base, but fields are reported base first. For a type D
  // with base B the chain is D, B, and walking it backwards gives B's fields, then D's.
  std::vector<const TypeInfo*> chain;
  for (const TypeInfo* t = this; t; t = t->base) chain.push_back(t);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    for (auto& f : (*it)->fields) fn(f);
}

// Any int other than 0 counts as true, but of strings only the four spellings below are taken: the
// int 2 is true, the string "2" is refused. A float is refused too, and out is then left alone.
bool ArgTo(const Arg& a, bool& out) {
  if (auto* b = std::get_if<bool>(&a))
    out = *b;
  else if (auto* i = std::get_if<int>(&a))
    out = *i != 0;
  else if (auto* s = std::get_if<std::string>(&a)) {
    if (*s == "true" || *s == "1")
      out = true;
    else if (*s == "false" || *s == "0")
      out = false;
    else
      return false;
  } else
    return false;
  return true;
}

// A whole string as one number: "12" yes, "12x", "" or out of range no.
template <class T>
static bool ParseWhole(const std::string& s, T& out) {
  // Parsed into a local, so a string such as "12x", which stops before its end, does not change
  // out.
  T v{};
  auto [end, ec] = FromChars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || end != s.data() + s.size()) return false;
  out = v;
  return true;
}

bool ArgTo(const Arg& a, int& out) {
  if (auto* i = std::get_if<int>(&a)) {
    out = *i;
    return true;
  }
  // 2147483648 is 2^31, one more than the largest int, and has an exact float where 2147483647 has
  // not, hence the >= at the upper end. 3.0 gives 3 and 3.5 is refused. NaN fails the floor
  // comparison, as it equals nothing, and infinity fails the range.
  if (auto* f = std::get_if<float>(&a)) {
    // Whole numbers within range only: anything else would not be the number written.
    if (std::floor(*f) != *f || *f < -2147483648.0f || *f >= 2147483648.0f) return false;
    out = static_cast<int>(*f);
    return true;
  }
  if (auto* s = std::get_if<std::string>(&a)) return ParseWhole(*s, out);
  return false;
}

bool ArgTo(const Arg& a, float& out) {
  if (auto* f = std::get_if<float>(&a)) {
    out = *f;
    return true;
  }
  if (auto* i = std::get_if<int>(&a)) {
    // A float holds whole numbers exactly only up to 2^24, so 16777217 arrives as 16777216.
    out = static_cast<float>(*i);
    return true;
  }
  if (auto* s = std::get_if<std::string>(&a)) return ParseWhole(*s, out);
  return false;
}

bool ArgTo(const Arg& a, std::string& out) {
  std::visit(
      [&](auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>)
          out = v;
        else if constexpr (std::is_same_v<V, bool>)
          out = v ? "true" : "false";
        else if constexpr (std::is_same_v<V, int>)
          out = std::to_string(v);
        else {
          // A float takes its text from JSON, which keeps a fraction on whole values: 2.0f becomes
          // "2.0", while the int 2 becomes "2".
          json j = v;
          out = j.dump();
        }
      },
      a);
  return true;
}

// Null stands for an unregistered component or an unknown field, and cannot be told apart from a
// field whose own value is written as null.
json GetFieldJson(const Component& c, std::string_view field) {
  if (!c.type()) return nullptr;
  const FieldInfo* f = c.type()->FindField(field);
  return f ? f->Write(c) : json(nullptr);
}

namespace {
// The context for setting one field on a live component. It resolves references in the component's
// world and cannot make templates.
class DirectContext : public FieldContext {
 public:
  explicit DirectContext(World& w) : w_(w) {}
  GameObject* ResolveObject(const json& v, const std::string& where) override {
    if (v.is_null()) return nullptr;
    if (!v.is_object() || !v.contains("ref")) {
      Error(where, "expected a reference {\"ref\": path}");
      return nullptr;
    }
    // An explicit null means no object and is not an error, unlike a path that finds nothing.
    if (v["ref"].is_null()) return nullptr;
    if (!v["ref"].is_string()) {
      Error(where, "\"ref\" must be a path");
      return nullptr;
    }
    GameObject* o = w_.FindIncludingHidden(v["ref"].get<std::string>());
    if (!o) Error(where, "no object at \"" + v["ref"].get<std::string>() + "\"");
    return o;
  }
  GameObject* MakeTemplate(const json&, const std::string& where) override {
    Error(where, "templates can only be made while loading a scene");
    return nullptr;
  }
  void Error(const std::string& where, const std::string& message) override {
    // Several problems can come from one value, such as a list with two bad entries, so they are
    // joined with "; ".
    if (!errors.empty()) errors += "; ";
    errors += where + ": " + message;
  }
  std::string errors;

 private:
  World& w_;
};
}  // namespace

// False does not mean the field is unchanged. Setting a list of ints to [1, "x"] has already
// resized it to two and read the first entry when the second is reported.
bool SetFieldJson(Component& c, std::string_view field, const json& v, std::string& error) {
  if (!c.type()) {
    error = "component type is not registered";
    return false;
  }
  const FieldInfo* f = c.type()->FindField(field);
  if (!f) {
    error = "unknown field \"" + std::string(field) + "\" of " + c.type()->name;
    return false;
  }
  DirectContext ctx(c.world());
  f->Read(c, v, ctx, std::string(field));
  // Success is judged by the gathered text alone, and this also clears an old message in error.
  error = ctx.errors;
  return error.empty();
}

json DumpComponent(const Component& c) {
  json j = json::object();
  // An unregistered component gives an empty object, where GetFieldJson gives null.
  if (!c.type()) return j;
  c.type()->ForEachField([&](const FieldInfo& f) { j[f.name] = f.Write(c); });
  return j;
}

}  // namespace sb
