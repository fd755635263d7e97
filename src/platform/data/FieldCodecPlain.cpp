// The plain field types' codecs: bool, int, float, string, Vec2, Vec3, Color, Ease, object
// references and events.
#include "platform/data/FieldCodec.h"

namespace sb {

std::string FieldCodec<bool>::Name() {
  return "bool";
}
void FieldCodec<bool>::Read(bool& f, const json& v, FieldContext& ctx, const std::string& w) {
  if (v.is_boolean())
    f = v.get<bool>();
  else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1))
    f = v.get<int64_t>() == 1;
  else
    ctx.Error(w, "expected bool, got " + JsonTypeName(v));
}
json FieldCodec<bool>::Write(const bool& f) {
  return f;
}

std::string FieldCodec<int>::Name() {
  return "int";
}
void FieldCodec<int>::Read(int& f, const json& v, FieldContext& ctx, const std::string& w) {
  if (!JsonToInt(v, f)) ctx.Error(w, "expected int, got " + JsonTypeName(v));
}
json FieldCodec<int>::Write(const int& f) {
  return f;
}

std::string FieldCodec<float>::Name() {
  return "float";
}
void FieldCodec<float>::Read(float& f, const json& v, FieldContext& ctx, const std::string& w) {
  // Two kinds of failure share this branch: a number that fails was too large for a float, so the
  // message says so, while for anything else it names the type that was found.
  if (!JsonToFloat(v, f))
    ctx.Error(w, v.is_number() ? "number out of range for a float"
                               : "expected float, got " + JsonTypeName(v));
}
// JSON numbers are doubles here, so the value is widened: 0.1f is stored as about 0.100000001.
json FieldCodec<float>::Write(const float& f) {
  return f;
}

std::string FieldCodec<std::string>::Name() {
  return "string";
}
void FieldCodec<std::string>::Read(std::string& f, const json& v, FieldContext& ctx,
                                   const std::string& w) {
  if (v.is_string())
    f = v.get<std::string>();
  else
    ctx.Error(w, "expected string, got " + JsonTypeName(v));
}
json FieldCodec<std::string>::Write(const std::string& f) {
  return f;
}

std::string FieldCodec<Vec2>::Name() {
  return "Vec2";
}
void FieldCodec<Vec2>::Read(Vec2& f, const json& v, FieldContext& ctx, const std::string& w) {
  // The parts go to a local array first, so that a list with a bad second entry cannot leave f
  // half changed.
  float a[2] = {0, 0};
  if (ReadFloats(v, a, 2, 2, "xy"))
    f = {a[0], a[1]};
  else
    ctx.Error(w, "expected Vec2 [x, y] or {\"x\", \"y\"}, got " + JsonTypeName(v));
}
json FieldCodec<Vec2>::Write(const Vec2& f) {
  return json::array({f.x, f.y});
}

std::string FieldCodec<Vec3>::Name() {
  return "Vec3";
}
void FieldCodec<Vec3>::Read(Vec3& f, const json& v, FieldContext& ctx, const std::string& w) {
  float a[3] = {0, 0, 0};
  // Only two of the three numbers are required, so [4, 5] is accepted for a Vec3 and z starts from
  // the 0 set above.
  if (ReadFloats(v, a, 3, 2, "xyz"))
    f = {a[0], a[1], a[2]};
  else
    ctx.Error(w, "expected Vec3 [x, y, z] or {\"x\", \"y\"[, \"z\"]}, got " + JsonTypeName(v));
}
json FieldCodec<Vec3>::Write(const Vec3& f) {
  return json::array({f.x, f.y, f.z});
}

std::string FieldCodec<Color>::Name() {
  return "Color";
}
void FieldCodec<Color>::Read(Color& f, const json& v, FieldContext& ctx, const std::string& w) {
  if (!ParseColor(v, f))
    ctx.Error(
        w, "expected Color \"#rrggbb[aa]\", [r, g, b, a] or {\"r\", \"g\", \"b\"[, \"a\"]}, got " +
               JsonTypeName(v));
}
json FieldCodec<Color>::Write(const Color& f) {
  return json::array({f.r, f.g, f.b, f.a});
}

std::string FieldCodec<Ease>::Name() {
  return "Ease";
}
void FieldCodec<Ease>::Read(Ease& f, const json& v, FieldContext& ctx, const std::string& w) {
  // An unknown name falls through both conditions to the error below, which then quotes the name
  // itself; for a value that is not a string it gives the JSON type.
  if (v.is_string())
    if (auto e = EaseFromName(v.get<std::string>())) {
      f = *e;
      return;
    }
  ctx.Error(
      w, "expected an ease name, got " + (v.is_string() ? v.get<std::string>() : JsonTypeName(v)));
}
json FieldCodec<Ease>::Write(const Ease& f) {
  return std::string(EaseName(f));
}

std::string FieldCodec<Handle<GameObject>>::Name() {
  return "GameObject";
}
// The key "prefab" decides between a template and an object of the scene; a plain null also goes
// to ResolveObject. The handle is assigned in both cases, so a reference that does not resolve
// clears it instead of leaving the old target.
void FieldCodec<Handle<GameObject>>::Read(Handle<GameObject>& f, const json& v, FieldContext& ctx,
                                          const std::string& w) {
  if (v.is_object() && v.contains("prefab"))
    f = ctx.MakeTemplate(v, w);
  else
    f = ctx.ResolveObject(v, w);
}

void FieldCodec<Handle<GameObject>>::Remap(Handle<GameObject>& f, const RemapTable& t) {
  // A target that was copied too is swapped for its copy. One outside the copied objects is not in
  // the table, and Find hands it back unchanged.
  f = t.Find(f.Get());
}

std::string FieldCodec<Event>::Name() {
  return "Event";
}
void FieldCodec<Event>::Read(Event& f, const json& v, FieldContext& ctx, const std::string& w) {
  ReadEvent(f, v, ctx, w);
}
json FieldCodec<Event>::Write(const Event& f) {
  return WriteEvent(f);
}
void FieldCodec<Event>::Remap(Event& f, const RemapTable& t) {
  // Each binding has its own target to re-point. Without this, an event on a copy would still call
  // handlers on the original objects.
  for (auto& b : f.bindings) b.target = t.Find(b.target.Get());
}

}  // namespace sb
