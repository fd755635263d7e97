#pragma once
// Scene-file forms of the mesh types: 8-bit colours, pictures and materials.
//   Color32:  [r, g, b, a] with whole numbers 0..255
//   picture:  {"picture": "dirt", "size": [w, h], "seed": 3, "color": "#rrggbb[aa]"} (seed and
//             colour optional), or null for none
//   Material: {"shader": "Unlit/Transparent", "color": ..., "textures": {"_MainTex": picture}}
#include <memory>
#include <string>

#include "platform/data/Registry.h"
#include "platform/render/Mesh.h"
#include "platform/render/Picture.h"

namespace sb {

template <>
struct FieldCodec<Color32> {
  static std::string Name() { return "Color32"; }
  static void Read(Color32& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Color32& f) { return json::array({f.r, f.g, f.b, f.a}); }
};

template <>
struct FieldCodec<std::shared_ptr<Texture2D>> {
  static std::string Name() { return "picture"; }
  static void Read(std::shared_ptr<Texture2D>& f, const json& v, FieldContext& ctx,
                   const std::string& w);
  static json Write(const std::shared_ptr<Texture2D>& f);
};

template <>
struct FieldCodec<Material> {
  static std::string Name() { return "Material"; }
  static void Read(Material& f, const json& v, FieldContext& ctx, const std::string& w);
  static json Write(const Material& f);
};

}  // namespace sb
