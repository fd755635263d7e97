/*
 * Describes structs and enums at run time and supplies the codecs that use those descriptions.
 * RegisterRecord and RegisterEnum fill a RecordInfo or EnumInfo kept by the registry. Later the
 * codec templates look it up by typeid and walk its fields or values. The templates are chosen at
 * compile time whether or not the type is registered, so a forgotten registration shows up as an
 * error when a value is read.
 */
#pragma once
// Records (plain structs read as JSON objects of their fields) and enums (read by name or
// number): their descriptions, codecs and registration.
#include <initializer_list>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/data/FieldAccess.h"
#include "platform/data/FieldCodec.h"

namespace sb {

struct RecordInfo {
  std::string name;
  struct RecField : FieldAccess {  // on the record itself
    std::string name;
    std::string typeName;
  };
  std::vector<RecField> fields;
};

struct EnumInfo {
  std::string name;
  // Order matters when two names share a number: the first one listed is the one written.
  std::vector<std::pair<std::string, int>> values;
};

// Kept by the registry; looked up by C++ type.
const RecordInfo* FindRecordInfo(std::type_index t);
const EnumInfo* FindEnumInfo(std::type_index t);
RecordInfo& AddRecordInfo(std::string name, std::type_index t);
EnumInfo& AddEnumInfo(std::string name, std::type_index t);

// Enums registered with RegisterEnum: written by name, read by name or number.
template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
  // Looked up on each call and not cached, so the answer follows a ScopedRegistry and
  // registrations made later.
  static const EnumInfo* Info() { return FindEnumInfo(typeid(E)); }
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
      // A number must be one of the registered values. The comparison is made on the JSON number,
      // not after a cast to int, so 4294967297 does not pass as 1.
      for (auto& [n, val] : info->values)
        if (v == val) {
          f = static_cast<E>(val);
          return;
        }
    }
    ctx.Error(w, "expected a " + Name() + " value, got " + JsonTypeName(v));
  }
  static json Write(const E& f) {
    // A value without a name, or of an unregistered enum, is written as its number.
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
// Keeps lists and handles away from the record codec below. Both are classes with codecs of their
// own, and without this exclusion two partial specializations would match and the choice would be
// ambiguous.
template <class T>
struct IsListOrHandle : std::false_type {};
template <class T>
struct IsListOrHandle<std::vector<T>> : std::true_type {};
template <class T>
struct IsListOrHandle<Handle<T>> : std::true_type {};
// Takes the default-constructible classes that are left. Types with a full specialization, such as
// std::string or Vec2, still use that one, since it wins over a partial match.
template <class R>
struct FieldCodec<R,
                  std::enable_if_t<std::is_class_v<R> && std::is_default_constructible_v<R> &&
                                   !std::is_base_of_v<Component, R> && !IsListOrHandle<R>::value>> {
  static const RecordInfo* Info() { return FindRecordInfo(typeid(R)); }
  static std::string Name() { return Info() ? Info()->name : "record"; }
  static void Read(R& f, const json& v, FieldContext& ctx, const std::string& w) {
    ReadRecord(Info(), &f, v, ctx, w);
  }
  static json Write(const R& f) { return WriteRecord(Info(), &f); }
  static void Remap(R& f, const RemapTable& t) { RemapRecord(Info(), &f, t); }
};

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(RecordInfo& info) : info_(info) {}
  template <class F>
  RecordBuilder& Field(std::string name, F R::*member) {
    RecordInfo::RecField f;
    // Assigns only the FieldAccess part of f; the two names are filled in separately.
    static_cast<FieldAccess&>(f) = FieldAccess::Of<R, R>(member);
    f.name = name;
    // The type name is taken now, so a nested record or enum should be registered first: otherwise
    // the text stays "record" or "enum", although reading looks the type up afresh.
    f.typeName = FieldCodec<F>::Name();
    info_.fields.push_back(std::move(f));
    return *this;
  }

 private:
  RecordInfo& info_;
};

template <class R>
RecordBuilder<R> RegisterRecord(std::string name) {
  return RecordBuilder<R>(AddRecordInfo(std::move(name), typeid(R)));
}

template <class E>
void RegisterEnum(std::string name, std::initializer_list<std::pair<const char*, E>> values) {
  EnumInfo& info = AddEnumInfo(std::move(name), typeid(E));
  // AddEnumInfo hands back the existing entry for a type already registered, so its old values
  // must go or they would be listed twice.
  info.values.clear();
  for (auto& [n, v] : values) info.values.emplace_back(n, static_cast<int>(v));
}

}  // namespace sb
