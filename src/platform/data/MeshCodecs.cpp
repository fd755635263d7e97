/*
 * Turns scene JSON into 8-bit colours, generated pictures and materials, and writes them back. A
 * material is read key by key and passes its colour and textures on to the codecs of those types,
 * lengthening the path each time so that an error names the exact entry. Problems go to the
 * context and nothing is returned. A colour or picture is assigned only after its whole value has
 * passed, whereas a material keeps the entries that were good.
 */
#include "platform/data/MeshCodecs.h"

namespace sb {

void FieldCodec<Color32>::Read(Color32& f, const json& v, FieldContext& ctx, const std::string& w) {
  bool ok = v.is_array() && v.size() == 4;
  // The range is tested on the 64-bit value, before any narrowing: 256 and -1 are refused here,
  // where a cast to uint8_t would turn them into 0 and 255. The loop stops at the first bad entry.
  for (size_t i = 0; ok && i < 4; ++i)
    ok = v[i].is_number_integer() && v[i].get<int64_t>() >= 0 && v[i].get<int64_t>() <= 255;
  if (!ok) {
    ctx.Error(w, "expected Color32 [r, g, b, a] of whole numbers 0..255, got " + JsonTypeName(v));
    return;
  }
  f = {uint8_t(v[0].get<int>()), uint8_t(v[1].get<int>()), uint8_t(v[2].get<int>()),
       uint8_t(v[3].get<int>())};
}

void FieldCodec<std::shared_ptr<Texture2D>>::Read(std::shared_ptr<Texture2D>& f, const json& v,
                                                  FieldContext& ctx, const std::string& w) {
  if (v.is_null()) {
    f.reset();
    return;
  }
  // The contains test has to come before the [] access, because a const json must not be indexed
  // with a key it lacks.
  if (!v.is_object() || !v.contains("picture") || !v["picture"].is_string()) {
    ctx.Error(w,
              "expected a picture {\"picture\": NAME, \"size\": [w, h]}, got " + JsonTypeName(v));
    return;
  }
  PictureSpec spec;
  spec.kind = v["picture"].get<std::string>();
  if (!IsPictureKind(spec.kind)) {
    ctx.Error(w + "/picture", "unknown picture \"" + spec.kind + "\"");
    return;
  }
  // A missing size becomes a null pointer, so one condition covers both a missing and a malformed
  // one. The tests run from shape to type to range, each relying on those before it: [64, 32]
  // passes, [64.0, 32] and [0, 32] do not.
  const json* size = v.contains("size") ? &v["size"] : nullptr;
  if (!size || !size->is_array() || size->size() != 2 || !(*size)[0].is_number_integer() ||
      !(*size)[1].is_number_integer() || (*size)[0].get<int64_t>() < 1 ||
      (*size)[1].get<int64_t>() < 1 || (*size)[0].get<int64_t>() > 4096 ||
      (*size)[1].get<int64_t>() > 4096) {
    ctx.Error(w + "/size", "expected [width, height], whole numbers 1..4096");
    return;
  }
  spec.width = (*size)[0].get<int>();
  spec.height = (*size)[1].get<int>();
  if (v.contains("seed")) {
    // Parsed whole numbers without a minus sign are stored as unsigned, so -1 and 1.5 fail. A json
    // built in C++ from a signed int fails too, even when it is positive.
    if (!v["seed"].is_number_unsigned()) {
      ctx.Error(w + "/seed", "expected a whole number 0 or more, got " + JsonTypeName(v["seed"]));
      return;
    }
    spec.seed = v["seed"].get<uint32_t>();
  }
  if (v.contains("color") && !ParseColor(v["color"], spec.color)) {
    ctx.Error(w + "/color", "expected Color \"#rrggbb[aa]\" or [r, g, b, a]");
    return;
  }
  f = MakePicture(spec);
}

json FieldCodec<std::shared_ptr<Texture2D>>::Write(const std::shared_ptr<Texture2D>& f) {
  if (!f) return nullptr;
  return json{{"size", json::array({f->width, f->height})}};
}

void FieldCodec<Material>::Read(Material& f, const json& v, FieldContext& ctx,
                                const std::string& w) {
  if (!v.is_object()) {
    ctx.Error(w, "expected a material object, got " + JsonTypeName(v));
    return;
  }
  // nlohmann::json walks object keys in alphabetical order, so "shader" is stored before
  // "textures" is checked with HasProperty, whatever order the scene file uses.
  for (auto& [key, val] : v.items()) {
    if (key == "shader") {
      if (!val.is_string()) {
        ctx.Error(w + "/shader", "expected string, got " + JsonTypeName(val));
        continue;
      }
      f.shader = val.get<std::string>();
    } else if (key == "color") {
      FieldCodec<Color>::Read(f.color, val, ctx, w + "/color");
    } else if (key == "textures") {
      if (!val.is_object()) {
        ctx.Error(w + "/textures", "expected an object of pictures, got " + JsonTypeName(val));
        continue;
      }
      for (auto& [prop, pic] : val.items()) {
        if (!f.HasProperty(prop)) {
          ctx.Error(w + "/textures/" + prop,
                    "the shader \"" + f.shader + "\" has no texture property \"" + prop + "\"");
          continue;
        }
        // A picture that fails to read leaves tex empty, and the property is then set to none.
        std::shared_ptr<Texture2D> tex;
        FieldCodec<std::shared_ptr<Texture2D>>::Read(tex, pic, ctx, w + "/textures/" + prop);
        f.SetTexture(prop, tex);
      }
    } else {
      ctx.Error(w + "/" + key, "unknown material field \"" + key + "\"");
    }
  }
}

json FieldCodec<Material>::Write(const Material& f) {
  json tex = json::object();
  for (auto& [k, t] : f.textures) tex[k] = FieldCodec<std::shared_ptr<Texture2D>>::Write(t);
  return json{
      {"shader", f.shader}, {"color", FieldCodec<Color>::Write(f.color)}, {"textures", tex}};
}

}  // namespace sb
