#pragma once
// How the registry reaches one registered member: the member pointer kept as bytes beside one
// small function that knows its class, and the codec's functions for the member's type, shared
// by every member of that type. A registration then costs a few words per member instead of a
// type-erased closure per member and operation, which the compiler had to build for each.
#include <cstring>
#include <string>
#include <vector>

#include "platform/data/FieldCodec.h"

namespace sb {

// Component or record field types: the functions of one field type's codec, on its address.
template <class F>
struct FieldOps {
  static void Read(void* f, const json& v, FieldContext& ctx, const std::string& w) {
    FieldCodec<F>::Read(*static_cast<F*>(f), v, ctx, w);
  }
  static json Write(const void* f) { return FieldCodec<F>::Write(*static_cast<const F*>(f)); }
  static void Remap(void* f, const RemapTable& t) { FieldCodec<F>::Remap(*static_cast<F*>(f), t); }
};

class FieldAccess {
 public:
  // `member` of Class, for an owner that is handed over as a pointer to `Start` (a component's
  // registered type T is reached from Component, a record from itself).
  template <class Start, class T, class F, class Class>
  static FieldAccess Of(F Class::*member) {
    static_assert(sizeof(member) <= sizeof(Bytes));
    FieldAccess a;
    std::memcpy(a.member_, &member, sizeof(member));
    a.locate_ = [](void* owner, const Bytes& bytes) -> void* {
      F Class::*m;
      std::memcpy(&m, bytes, sizeof(m));
      return &(static_cast<T*>(static_cast<Start*>(owner))->*m);
    };
    a.read_ = &FieldOps<F>::Read;
    a.write_ = &FieldOps<F>::Write;
    if constexpr (requires(F & f, const RemapTable& t) { FieldCodec<F>::Remap(f, t); })
      a.remap_ = &FieldOps<F>::Remap;
    return a;
  }

  void Read(void* owner, const json& v, FieldContext& ctx, const std::string& where) const {
    read_(locate_(owner, member_), v, ctx, where);
  }
  json Write(const void* owner) const {
    // Only read through: the locator serves reading and writing alike.
    return write_(locate_(const_cast<void*>(owner), member_));
  }
  // Only reference fields (and lists and records of them) are re-pointed after a copy.
  bool HasRemap() const { return remap_ != nullptr; }
  void Remap(void* owner, const RemapTable& t) const {
    if (remap_) remap_(locate_(owner, member_), t);
  }

 private:
  // Large enough for a pointer to a data member on every ABI the game is built for.
  using Bytes = unsigned char[16];
  alignas(void*) Bytes member_{};
  void* (*locate_)(void* owner, const Bytes& bytes) = nullptr;
  void (*read_)(void* f, const json& v, FieldContext& ctx, const std::string& w) = nullptr;
  json (*write_)(const void* f) = nullptr;
  void (*remap_)(void* f, const RemapTable& t) = nullptr;
};

}  // namespace sb
