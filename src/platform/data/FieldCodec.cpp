/*
 * Converts between JSON and the values that component fields hold: numbers, colours, references
 * and event bindings. The number readers at the bottom refuse what does not fit, and the colour
 * and argument readers build on them. These small readers only return false, while the reference
 * and event readers report through the FieldContext with the path of the faulty entry. Event
 * bindings are also checked against the registry, so the component types have to be registered
 * before events are read.
 */
#include "platform/data/FieldCodec.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "platform/data/Registry.h"

namespace sb {

std::string JsonTypeName(const json& v) {
  switch (v.type()) {
    case json::value_t::null:
      return "null";
    case json::value_t::boolean:
      return "bool";
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
      return "int";
    case json::value_t::number_float:
      return "float";
    // Strings show their content, so that an error message quotes the text that was found.
    case json::value_t::string:
      return "string \"" + v.get<std::string>() + "\"";
    case json::value_t::array:
      return "list";
    case json::value_t::object:
      return "object";
    default:
      return "value";
  }
}

bool JsonToInt(const json& v, int& out) {
  // Unsigned values are tested first and as uint64_t, because one above the int64_t range would
  // turn negative in the signed test. 3000000000 is refused here as larger than 2147483647; a
  // float such as 3.0 is refused below, even though it is whole.
  if (v.is_number_unsigned()) {
    if (v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) return false;
  } else if (!v.is_number_integer() || v.get<int64_t>() < INT32_MIN ||
             v.get<int64_t>() > INT32_MAX) {
    return false;
  }
  out = static_cast<int>(v.get<int64_t>());
  return true;
}

bool JsonToFloat(const json& v, float& out) {
  if (!v.is_number()) return false;
  double d = v.get<double>();
  // Tested as a double before the cast, since converting a value outside float's range is
  // undefined; 1e39 is refused. Integers are accepted as well.
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(FLT_MAX)) return false;
  out = static_cast<float>(d);
  return true;
}

// Accepts a list of minN to n numbers, or an object with one-letter keys whose position in `keys`
// gives the index. Entries that are not given keep what the caller put in `out`, so defaults go in
// first. On failure `out` may already be partly overwritten. minN must not exceed the length of
// `keys`.
bool ReadFloats(const json& v, float* out, size_t n, size_t minN, std::string_view keys) {
  if (v.is_array()) {
    if (v.size() < minN || v.size() > n) return false;
    for (size_t i = 0; i < v.size(); ++i)
      if (!JsonToFloat(v[i], out[i])) return false;
    return true;
  }
  if (v.is_object()) {
    n = std::min(n, keys.size());
    for (auto& [k, x] : v.items()) {
      size_t i = k.size() == 1 ? keys.find(k[0]) : std::string_view::npos;
      // An unknown or longer key has index npos, which is also >= n, so this one test refuses it.
      if (i >= n || !JsonToFloat(x, out[i])) return false;
    }
    for (size_t i = 0; i < minN; ++i)
      if (!v.contains(std::string(1, keys[i]))) return false;
    return true;
  }
  return false;
}

bool ParseColor(const json& v, Color& out) {
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (s.size() != 7 && s.size() != 9) return false;
    if (s[0] != '#') return false;
    unsigned vals[4] = {0, 0, 0, 255};
    // Seven characters give three pairs and nine give four, so "#FF8000" reads as 255, 128, 0 and
    // keeps the preset alpha of 255, which becomes about (1, 0.5, 0, 1).
    for (size_t i = 0; i < (s.size() - 1) / 2; ++i) {
      unsigned x = 0;
      for (size_t k = 0; k < 2; ++k) {
        char c = s[1 + i * 2 + k];
        unsigned d;
        if (c >= '0' && c <= '9')
          d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
          d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
          d = static_cast<unsigned>(c - 'A' + 10);
        else
          return false;
        x = x * 16 + d;
      }
      vals[i] = x;
    }
    out = {vals[0] / 255.0f, vals[1] / 255.0f, vals[2] / 255.0f, vals[3] / 255.0f};
    return true;
  }
  float a[4] = {1, 1, 1, 1};
  if (!ReadFloats(v, a, 4, 3, "rgba")) return false;
  out = {a[0], a[1], a[2], a[3]};
  return true;
}

json FieldCodec<Handle<GameObject>>::Write(const Handle<GameObject>& f) {
  if (GameObject* o = f.Get()) return json{{"ref", o->Path()}};
  return nullptr;
}

Component* ResolveComponentRef(GameObject* o, const json& v, const std::type_info& want,
                               FieldContext& ctx, const std::string& where) {
  if (!o) return nullptr;
  if (v.is_object() && v.contains("component")) {
    if (!v["component"].is_string()) {
      ctx.Error(where, "\"component\" must be a type name");
      return nullptr;
    }
    std::string type = v["component"].get<std::string>();
    // Looked up in the registry first, so that a misspelt type gets a different message from a
    // real type the object lacks.
    if (!Registry::Get().Find(type)) {
      ctx.Error(where, "unknown component type \"" + type + "\"");
      return nullptr;
    }
    Component* c = o->GetComponentByName(type);
    if (!c) ctx.Error(where, "object \"" + o->Path() + "\" has no " + type);
    return c;
  }
  (void)want;
  return nullptr;
}

json WriteComponentRef(const Component* c) {
  if (!c) return nullptr;
  json j{{"ref", c->gameObject().Path()}};
  if (c->type()) j["component"] = c->type()->name;
  return j;
}

// Int is tried before float because JsonToFloat takes integers too: 3 stays an int, 3.0 becomes a
// float, and 3000000000, too large for an int, falls through to float.
static bool ReadArg(const json& a, Arg& out) {
  if (a.is_boolean())
    out = a.get<bool>();
  else if (int i; JsonToInt(a, i))
    out = i;
  else if (float f; JsonToFloat(a, f))
    out = f;
  else if (a.is_string())
    out = a.get<std::string>();
  else
    return false;
  return true;
}

// Replaces the event's bindings with those in the list; a value that is not a list leaves the old
// ones in place. Faults that make a binding unusable, such as a missing handler name or an unknown
// component type, drop it with `continue`. Others, such as an unknown key or a wrong argument
// count, are reported and the binding is kept.
void ReadEvent(Event& e, const json& v, FieldContext& ctx, const std::string& w) {
  if (!v.is_array()) {
    ctx.Error(w, "expected a list of bindings, got " + JsonTypeName(v));
    return;
  }
  e.bindings.clear();
  for (size_t i = 0; i < v.size(); ++i) {
    const json& b = v[i];
    std::string bw = w + "/" + std::to_string(i);
    if (!b.is_object()) {
      ctx.Error(bw, "a binding is an object {target, component, handler, args}");
      continue;
    }
    for (auto& [k, _] : b.items())
      if (k != "target" && k != "component" && k != "handler" && k != "args" && k != "arg")
        ctx.Error(bw + "/" + k, "unknown key \"" + k + "\" in a binding");
    if (!b.contains("target") || !b.contains("handler") || !b["handler"].is_string()) {
      ctx.Error(bw, "a binding needs \"target\" and \"handler\"");
      continue;
    }
    Binding bind;
    // A plain string target is short for {"ref": string}, which is also the form that WriteEvent's
    // output relies on.
    json target = b["target"].is_string() ? json{{"ref", b["target"]}} : b["target"];
    GameObject* o = ctx.ResolveObject(target, bw + "/target");
    bind.target = o;
    bind.handler = b["handler"].get<std::string>();
    if (b.contains("component")) {
      if (!b["component"].is_string()) {
        ctx.Error(bw + "/component", "expected a type name");
        continue;
      }
      bind.component = b["component"].get<std::string>();
    }
    std::vector<json> args;
    if (b.contains("args")) {
      if (!b["args"].is_array())
        ctx.Error(bw + "/args", "expected a list");
      else
        for (auto& a : b["args"]) args.push_back(a);
    } else if (b.contains("arg")) {
      args.push_back(b["arg"]);
    }
    for (size_t k = 0; k < args.size(); ++k) {
      Arg a;
      // A bad argument is left out, so it can also cause a count error below: [1, null] for a
      // handler with two parameters gives both messages.
      if (!ReadArg(args[k], a))
        ctx.Error(bw + "/args/" + std::to_string(k), "an argument is a bool, number or string");
      else
        bind.args.push_back(a);
    }
    // Check the handler exists with a matching signature.
    const TypeInfo* type = nullptr;
    if (!bind.component.empty()) {
      type = Registry::Get().Find(bind.component);
      if (!type) {
        ctx.Error(bw + "/component", "unknown component type \"" + bind.component + "\"");
        continue;
      }
      if (!type->FindHandler(bind.handler)) {
        ctx.Error(bw + "/handler",
                  "\"" + bind.component + "\" has no handler \"" + bind.handler + "\"");
        continue;
      }
      if (o && !o->GetComponentByName(bind.component))
        ctx.Error(bw + "/target", "object \"" + o->Path() + "\" has no " + bind.component);
      const HandlerInfo* h = type->FindHandler(bind.handler);
      if (h->params.size() != bind.args.size())
        ctx.Error(bw + "/args",
                  "\"" + bind.handler + "\" takes " + std::to_string(h->params.size()) +
                      " argument(s), the binding gives " + std::to_string(bind.args.size()));
    } else if (o) {
      bool any = false;
      for (auto& c : o->components())
        if (c->type() && c->type()->FindHandler(bind.handler)) any = true;
      if (!any)
        ctx.Error(bw + "/handler",
                  "no component of \"" + o->Path() + "\" has a handler \"" + bind.handler + "\"");
    }
    e.bindings.push_back(std::move(bind));
  }
}

json WriteEvent(const Event& e) {
  json a = json::array();
  for (auto& b : e.bindings) {
    json j;
    GameObject* o = b.target.Get();
    j["target"] = o ? json(o->Path()) : json(nullptr);
    if (!b.component.empty()) j["component"] = b.component;
    j["handler"] = b.handler;
    json args = json::array();
    for (auto& x : b.args) std::visit([&](auto& v) { args.push_back(v); }, x);
    if (!args.empty()) j["args"] = args;
    a.push_back(j);
  }
  return a;
}

}  // namespace sb
