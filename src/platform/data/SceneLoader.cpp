#include "platform/data/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "platform/data/AssetPath.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

constexpr int kMaxPrefabDepth = 8;
// Deeper values would only exhaust the stack of the recursive copies below; real files stay
// under twenty levels.
constexpr int kMaxValueDepth = 256;
// Prefabs holding several copies of prefabs multiply; the largest real scene makes a few hundred
// objects.
constexpr size_t kMaxObjects = 20000;
constexpr size_t kMaxErrors = 200;
const char* kTemplatesRoot = "[Templates]";
// The loader notes each node's file and JSON path under this key; files may not use it.
const char* kWhereKey = "$where";
// A deferred shell's content waits under this key until the shell is built; files may not use it.
const char* kDeferredKey = "$deferred";

std::string Join(const std::string& parent, const std::string& name) {
  return parent.empty() ? name : parent + "/" + name;
}

// True when a value below v is nested more than kMaxValueDepth deep; `path` is then its JSON
// pointer. Walks with iterators: every document passes here, and keyed lookups or items() would
// make a string for each step.
bool TooDeep(const json& v, int depth, std::string& path) {
  if (depth > kMaxValueDepth) return true;
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if ((it->is_structured()) && TooDeep(*it, depth + 1, path)) {
        path = "/" + it.key() + path;
        return true;
      }
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].is_structured() && TooDeep(v[i], depth + 1, path)) {
        path = "/" + std::to_string(i) + path;
        return true;
      }
  }
  return false;
}

bool IsReservedKey(const std::string& k) {
  return !k.empty() && k[0] == '$' && (k == kWhereKey || k == kDeferredKey);
}

// The parser's own tree builder, noting as it goes how deep the values nest and whether a key is
// one of the loader's own. A document that passes needs neither walk below; one that does not is
// walked for the exact refusal and its path. Walking every parsed document cost about a fifth of
// a scene's load; the notes cost a few instructions per value.
class NotingParser : public nlohmann::detail::json_sax_dom_parser<json> {
 public:
  explicit NotingParser(json& root) : json_sax_dom_parser(root, false) {}
  int maxDepth = 0;  // the root container counts 1
  bool reservedKey = false;

  bool start_object(std::size_t n) {
    maxDepth = std::max(maxDepth, ++depth_);
    return json_sax_dom_parser::start_object(n);
  }
  bool start_array(std::size_t n) {
    maxDepth = std::max(maxDepth, ++depth_);
    return json_sax_dom_parser::start_array(n);
  }
  bool end_object() {
    --depth_;
    return json_sax_dom_parser::end_object();
  }
  bool end_array() {
    --depth_;
    return json_sax_dom_parser::end_array();
  }
  bool key(std::string& k) {
    if (IsReservedKey(k)) reservedKey = true;
    return json_sax_dom_parser::key(k);
  }

 private:
  int depth_ = 0;
};

// The JSON pointer of the first object below v that uses one of the loader's own keys, or nullopt.
std::optional<std::string> FindWhereKey(const json& v) {
  if (v.is_object()) {
    for (auto it = v.begin(); it != v.end(); ++it)
      if (IsReservedKey(it.key())) return "/" + it.key();
    for (auto it = v.begin(); it != v.end(); ++it)
      if (it->is_structured())
        if (auto p = FindWhereKey(*it)) return "/" + it.key() + *p;
  } else if (v.is_array()) {
    for (size_t i = 0; i < v.size(); ++i)
      if (v[i].is_structured())
        if (auto p = FindWhereKey(v[i])) return "/" + std::to_string(i) + *p;
  }
  return std::nullopt;
}

// A node's "$where", which the loader itself wrote (a string), or `fallback`.
std::string WhereOf(const json& n, const std::string& fallback) {
  auto it = n.find(kWhereKey);
  return it != n.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// The string under `key`, or `fallback` when it is missing or not a string.
std::string StringOr(const json& n, const char* key, const std::string& fallback) {
  auto it = n.find(key);
  return it != n.end() && it->is_string() ? it->get<std::string>() : fallback;
}

}  // namespace

class SceneBuilder : public FieldContext {
 public:
  SceneBuilder(World& w, std::filesystem::path root) : w_(w), root_(std::move(root)) {}

  // Refuses a document the rest of the loader cannot take safely: too deep, or using the
  // loader's own key.
  bool CheckDoc(const json& doc, const std::string& label, const NotingParser* notes = nullptr) {
    // The root container is depth 0 for TooDeep and depth 1 for the parser's notes.
    if (notes && notes->maxDepth <= kMaxValueDepth + 1 && !notes->reservedKey) return true;
    std::string path;
    if (TooDeep(doc, 0, path)) {
      Error(label + ": " + path,
            "values are nested more than " + std::to_string(kMaxValueDepth) + " levels deep");
      return false;
    }
    if (auto p = FindWhereKey(doc)) {
      Error(label + ": " + *p,
            "\"" + p->substr(p->rfind('/') + 1) + "\" is reserved for the loader");
      return false;
    }
    return true;
  }

  std::vector<std::string> errors;
  std::vector<std::unique_ptr<GameObject>> roots;
  bool expandDeferred = false;
  bool lenientAbsoluteRefs = false;  // a prefab checked on its own: outside refs are the scene's

  // Reads and parses a file of the asset folder (cached).
  const json* ReadDoc(const std::string& rel, const std::string& where) {
    return ReadDocForUse(rel, where);
  }

  // The same, for the file being loaded itself: its entries are moved into the objects built from
  // them, so nothing else may read it afterwards. A scene file is never a prefab (it is refused as
  // one by its "objects"), so no instance reads it again.
  json* ReadDocForUse(const std::string& rel, const std::string& where) {
    if (!SafeRelative(rel)) {
      Error(where, "\"" + rel + "\" is not a path inside the assets folder");
      return nullptr;
    }
    auto it = docs_.find(rel);
    if (it != docs_.end()) return it->second.is_discarded() ? nullptr : &it->second;
    auto full = ResolveAsset(root_, rel);
    if (!full) {
      Error(where, "\"" + rel + "\" leads outside the assets folder");
      docs_[rel] = json(json::value_t::discarded);
      return nullptr;
    }
    // A folder opens like a file and reads as nothing: only a file is read.
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(*full, ec)) in.open(*full, std::ios::binary);
    json doc;
    if (!in.is_open() || !in) {
      Error(where, "cannot read \"" + rel + "\"");
      doc = json(json::value_t::discarded);
    } else {
      // Read at its size in one go: a string stream grew and then copied the whole text.
      std::string text(std::filesystem::file_size(*full, ec), '\0');
      if (ec) text.clear();
      in.read(text.data(), static_cast<std::streamsize>(text.size()));
      text.resize(static_cast<size_t>(in.gcount()));
      // A file that grew since its size was taken is read to its end.
      if (in) text.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
      NotingParser parser(doc);
      // The parser stops at a NUL byte; what follows one would be dropped unseen.
      if (text.find('\0') != std::string::npos || !json::sax_parse(text, &parser))
        doc = json(json::value_t::discarded);
      if (doc.is_discarded())
        Error(rel, "not valid JSON");
      else if (!CheckDoc(doc, rel, &parser))
        doc = json(json::value_t::discarded);
      else
        texts_[rel] = std::move(text);
    }
    auto& slot = docs_[rel] = std::move(doc);
    return slot.is_discarded() ? nullptr : &slot;
  }

  // --- prefab expansion: a plain object tree with resolved prefabs and absolute refs ---

  void RewriteRefs(json& v, const std::string& base) {
    if (v.is_object()) {
      for (const char* key : {"ref", "target"}) {
        if (v.contains(key) && v[key].is_string()) {
          std::string r = v[key].get<std::string>();
          if (r == ".")
            v[key] = base;
          else if (r.rfind("./", 0) == 0)
            v[key] = Join(base, r.substr(2));
        }
      }
      for (auto& [k, x] : v.items())
        if (k != "children") RewriteRefs(x, base);
    } else if (v.is_array()) {
      for (auto& x : v) RewriteRefs(x, base);
    }
  }

  // Rewrites the refs of a prefab's own nodes; nested prefab instances keep theirs for later.
  void RewriteTree(json& node, const std::string& instPath, const std::string& file,
                   const std::string& ptr) {
    if (!node.is_object()) return;
    if (!node.contains(kWhereKey)) node[kWhereKey] = file + ": " + ptr;
    if (node.contains("components")) RewriteRefs(node["components"], instPath);
    if (node.contains("children") && node["children"].is_array())
      for (size_t i = 0; i < node["children"].size(); ++i)
        RewriteTree(node["children"][i], instPath, file, ptr + "/children/" + std::to_string(i));
  }

  // Moves the instance's own keys over the prefab's (`over` is left hollow).
  static void MergeInto(json& base, json& over) {
    for (auto& [k, v] : over.items()) {
      if (k == "prefab" || k == kWhereKey) continue;
      if (k == "components" && v.is_array() && base.contains("components") &&
          base["components"].is_array()) {
        for (auto& oc : v) {
          bool merged = false;
          if (oc.is_object() && oc.contains("type"))
            for (auto& bc : base["components"])
              if (bc.is_object() && bc.value("type", json()) == oc["type"]) {
                for (auto& [ck, cv] : oc.items()) {
                  if (ck == "fields" && cv.is_object() && bc.contains("fields") &&
                      bc["fields"].is_object())
                    for (auto& [fk, fv] : cv.items()) bc["fields"][fk] = std::move(fv);
                  else
                    bc[ck] = std::move(cv);
                }
                merged = true;
                break;
              }
          if (!merged) base["components"].push_back(std::move(oc));
        }
      } else if (k == "children" && v.is_array() && base.contains("children") &&
                 base["children"].is_array()) {
        for (auto& ch : v) {
          bool merged = false;
          if (ch.is_object() && ch.contains("name") && !ch.contains("prefab"))
            for (auto& bch : base["children"])
              if (bch.is_object() && bch.value("name", json()) == ch["name"]) {
                MergeInto(bch, ch);
                merged = true;
                break;
              }
          if (!merged) base["children"].push_back(std::move(ch));
        }
      } else {
        base[k] = std::move(v);
      }
    }
  }

  // One step of an expansion: a node to expand where it sits (its expansion replaces it there),
  // or the close of a node whose children are all expanded. Expansion walks the tree with these
  // instead of recursing so that a load taken in slices can stop between any two objects.
  struct ExpandTask {
    json* slot;
    std::string parentPath, file, ptr;
    int depth = 0;    // prefab nesting
    int nesting = 0;  // object nesting
    bool close = false;
    std::string prefab;  // a close: the prefab instance whose subtree this was
  };
  using ExpandWork = std::vector<ExpandTask>;

  // Returns the expanded node, or null json on failure. The node is taken by value and expanded in
  // place: each subtree is moved down the levels, never copied at every one.
  json Expand(json node, const std::string& parentPath, const std::string& file,
              const std::string& ptr, int depth) {
    json out = std::move(node);
    ExpandWork work;
    work.push_back({&out, parentPath, file, ptr, depth, 1});
    while (!work.empty()) ExpandStep(work);
    return out;
  }

  void ExpandStep(ExpandWork& work) {
    ExpandTask t = std::move(work.back());
    work.pop_back();
    if (t.close) {
      if (!t.prefab.empty()) stack_.erase(t.prefab);
      // A child that could not be expanded is left out (its problem is reported).
      if (auto kids = t.slot->find("children"); kids != t.slot->end() && kids->is_array()) {
        auto& v = kids->get_ref<json::array_t&>();
        v.erase(std::remove_if(v.begin(), v.end(), [](const json& k) { return k.is_null(); }),
                v.end());
      }
      return;
    }
    json node = std::move(*t.slot);
    *t.slot = nullptr;
    ExpandNode(std::move(node), t, work);
  }

  // Expands one node into its slot and queues its children.
  void ExpandNode(json node, const ExpandTask& t, ExpandWork& work) {
    const std::string& file = t.file;
    const std::string& ptr = t.ptr;
    const int depth = t.depth;
    // A prefab's root is the whole file: its keys are "/name", as a JSON pointer writes them.
    std::string where = file + ": " + ptr;
    if (t.nesting > 100) {
      Error(where, "objects are nested too deeply");
      return;
    }
    if (tooMany_) return;
    if (++objects_ > kMaxObjects) {
      tooMany_ = true;
      // Listed even past the cap on problems: it is the one that explains the others.
      errors.push_back(label_ + ": makes more than " + std::to_string(kMaxObjects) +
                       " objects once its prefabs are expanded (stopped at " + where + ")");
      return;
    }
    if (!node.is_object()) {
      Error(where, "an object entry must be a JSON object");
      return;
    }
    if (node.contains("prefab")) {
      if (!node["prefab"].is_string()) {
        Error(where + "/prefab", "expected a prefab file path");
        return;
      }
      std::string pf = node["prefab"].get<std::string>();
      if (stack_.count(pf)) {
        Error(where + "/prefab", "prefab \"" + pf + "\" includes itself");
        return;
      }
      if (depth >= kMaxPrefabDepth) {
        Error(where + "/prefab", "prefabs are nested more than " + std::to_string(kMaxPrefabDepth) +
                                     " deep at \"" + pf + "\"");
        return;
      }
      if (node.contains("deferred")) {
        if (!node["deferred"].is_boolean()) {
          Error(where + "/deferred", "expected true or false");
          return;
        }
        if (node["deferred"].get<bool>() && !expandDeferred) {
          *t.slot = Shell(std::move(node), t.parentPath, file, ptr, depth, where);
          return;
        }
      }
      // A prefab's tree goes to its first instance whole; a second instance has the file's text
      // parsed again, and copies of that serve the rest. Most prefabs of a scene have one
      // instance, and copying their trees cost more than parsing the few shared ones twice.
      if (auto taken = taken_.find(pf); taken != taken_.end()) {
        docs_[pf] = json::parse(texts_[pf], nullptr, false);
        taken_.erase(taken);
        shared_.insert(pf);
      }
      const json* doc = ReadDoc(pf, where + "/prefab");
      if (!doc) return;
      if (!doc->is_object() || doc->contains("objects")) {
        Error(where + "/prefab", "\"" + pf + "\" is not a prefab (one object at its top)");
        return;
      }
      json out;
      if (shared_.count(pf)) {
        out = *doc;
      } else {
        out = std::move(docs_.find(pf)->second);
        taken_.insert(pf);
      }
      std::string name = StringOr(node, "name", StringOr(out, "name", "Prefab"));
      std::string instPath = Join(t.parentPath, name);
      RewriteTree(out, instPath, pf, "");
      MergeInto(out, node);
      out[kWhereKey] = where;
      stack_.insert(pf);
      *t.slot = std::move(out);
      QueueChildren(*t.slot, instPath, file, ptr, depth + 1, t.nesting, pf, work);
      return;
    }
    if (!node.contains(kWhereKey)) node[kWhereKey] = where;
    if (node.contains("deferred"))
      Error(where + "/deferred", "only a prefab instance can be built on demand");
    std::string name =
        node.contains("name") && node["name"].is_string() ? node["name"].get<std::string>() : "";
    *t.slot = std::move(node);
    QueueChildren(*t.slot, Join(t.parentPath, name), file, ptr, depth, t.nesting, "", work);
  }

  // A deferred instance's shell: its own header keys and, for later, the entry itself.
  json Shell(json node, const std::string& parentPath, const std::string& file,
             const std::string& ptr, int depth, const std::string& where) {
    if (!node.contains("name")) {
      Error(where, "a deferred prefab instance needs a \"name\" of its own");
      return nullptr;
    }
    json shell = json::object();
    for (const char* k : {"name", "tag", "layer", "active", "position", "rotation", "scale"})
      if (node.contains(k)) shell[k] = node[k];
    shell[kWhereKey] = where;
    node.erase(kWhereKey);
    shell[kDeferredKey] = {{"node", std::move(node)},
                           {"parent", parentPath},
                           {"file", file},
                           {"ptr", ptr},
                           {"depth", depth}};
    return shell;
  }

  // Queues the children of `out`, which stays where it is until they are all expanded, and its
  // close after them; `prefab` is left when they are done.
  void QueueChildren(json& out, const std::string& myPath, const std::string& file,
                     const std::string& ptr, int depth, int nesting, const std::string& prefab,
                     ExpandWork& work) {
    work.push_back({&out, "", "", "", 0, 0, true, prefab});
    if (!out.contains("children")) return;
    if (!out["children"].is_array()) {
      Error(WhereOf(out, file + ": " + ptr) + "/children", "expected a list of objects");
      out.erase("children");
      return;
    }
    json& kids = out["children"];
    // Last first, so that the first child is expanded next and problems come in file order.
    for (size_t i = kids.size(); i-- > 0;) {
      json& ch = kids[i];
      std::string chPtr = ptr + "/children/" + std::to_string(i);
      std::string chFile = file;
      if (ch.is_object() && ch.contains(kWhereKey)) {
        // A node that came from a prefab: its own file and pointer.
        std::string w = WhereOf(ch, file + ": " + chPtr);
        auto colon = w.find(": ");
        chFile = w.substr(0, colon);
        chPtr = colon == std::string::npos ? "" : w.substr(colon + 2);
        if (chPtr == "/") chPtr = "";
      }
      work.push_back({&ch, myPath, chFile, chPtr, depth, nesting + 1});
    }
  }

  // --- building ---

  // Field values wait in the expanded trees, which stay alive until they are read.
  struct Pending {
    Component* c;
    const TypeInfo* type;
    const json* fields;
    std::string where;
  };

  void CheckKeys(const json& n, const std::string& where) {
    static const std::set<std::string> keys = {
        "name",       "tag",      "layer",   "active", "position", "rotation",  "scale",
        "components", "children", kWhereKey, "prefab", "deferred", kDeferredKey};
    for (auto& [k, _] : n.items())
      if (!keys.count(k)) Error(where + "/" + k, "unknown key \"" + k + "\"");
  }

  // One object with its header keys; a deferred shell also gets its content for later.
  std::unique_ptr<GameObject> BuildObject(const json& n, GameObject* parent) {
    std::string where = WhereOf(n, "?");
    CheckKeys(n, where);
    std::string name = "GameObject";
    if (n.contains("name")) {
      if (n["name"].is_string())
        name = n["name"].get<std::string>();
      else
        Error(where + "/name", "expected string, got " + JsonTypeName(n["name"]));
    }
    auto obj = std::make_unique<GameObject>(w_, name);
    obj->parent_ = parent;
    if (n.contains("tag")) FieldCodec<std::string>::Read(obj->tag, n["tag"], *this, where + "/tag");
    if (n.contains("layer")) FieldCodec<int>::Read(obj->layer, n["layer"], *this, where + "/layer");
    if (obj->layer < 0 || obj->layer > 31) Error(where + "/layer", "layer must be 0..31");
    if (n.contains("active"))
      FieldCodec<bool>::Read(obj->activeSelf_, n["active"], *this, where + "/active");
    if (n.contains("position"))
      FieldCodec<Vec3>::Read(obj->localPosition_, n["position"], *this, where + "/position");
    if (n.contains("rotation"))
      FieldCodec<Vec3>::Read(obj->localEuler_, n["rotation"], *this, where + "/rotation");
    if (n.contains("scale"))
      FieldCodec<Vec3>::Read(obj->localScale_, n["scale"], *this, where + "/scale");
    if (auto d = n.find(kDeferredKey); d != n.end()) {
      auto content = std::make_shared<DeferredContent>();
      content->node = (*d)["node"];
      content->parentPath = (*d)["parent"].get<std::string>();
      content->file = (*d)["file"].get<std::string>();
      content->ptr = (*d)["ptr"].get<std::string>();
      content->depth = (*d)["depth"].get<int>();
      obj->deferred_ = std::move(content);
      return obj;
    }
    BuildComponents(*obj, n, where);
    return obj;
  }

  void BuildComponents(GameObject& obj, const json& n, const std::string& where) {
    if (!n.contains("components")) return;
    const json& comps = n["components"];
    if (!comps.is_array()) {
      Error(where + "/components", "expected a list of components");
      return;
    }
    for (size_t i = 0; i < comps.size(); ++i)
      BuildComponent(obj, comps[i], where + "/components/" + std::to_string(i));
  }

  // An object to build under `parent`, or (top) to hand over on its own. Building walks the tree
  // with these instead of recursing so that a load taken in slices can stop between objects.
  struct BuildTask {
    const json* node;
    GameObject* parent;
    bool top = false;
  };
  using BuildWork = std::vector<BuildTask>;

  // Builds the next object with its components, gives it to its parent (or to `top`), and queues
  // its children: the objects and the field lists come in the order of a walk down the file.
  void BuildStep(BuildWork& work, std::vector<std::unique_ptr<GameObject>>& top) {
    BuildTask t = work.back();
    work.pop_back();
    auto obj = BuildObject(*t.node, t.parent);
    GameObject& raw = *obj;
    if (t.top)
      top.push_back(std::move(obj));
    else
      t.parent->children_.push_back(std::move(obj));
    if (!raw.deferred_) QueueChildren(*t.node, raw, work);
  }

  void QueueChildren(const json& n, GameObject& obj, BuildWork& work) {
    if (auto kids = n.find("children"); kids != n.end() && kids->is_array())
      for (size_t i = kids->size(); i-- > 0;) work.push_back({&(*kids)[i], &obj});
  }

  std::unique_ptr<GameObject> Build(const json& n, GameObject* parent) {
    std::vector<std::unique_ptr<GameObject>> top;
    BuildWork work{{&n, parent, true}};
    while (!work.empty()) BuildStep(work, top);
    return std::move(top.front());
  }

  void BuildContents(GameObject& obj, const json& n, const std::string& where) {
    BuildComponents(obj, n, where);
    BuildWork work;
    QueueChildren(n, obj, work);
    std::vector<std::unique_ptr<GameObject>> top;
    while (!work.empty()) BuildStep(work, top);
  }

  // A deferred shell's contents, built into it; references outside it resolve in the world.
  bool BuildInto(GameObject& shell, const DeferredContent& d) {
    label_ = d.file;
    outside_ = &w_;
    json node = d.node;
    node.erase("deferred");
    json e = Expand(std::move(node), d.parentPath, d.file, d.ptr, d.depth);
    if (e.is_null() || !errors.empty()) return false;
    const json& kept = trees_.emplace_back(std::move(e));
    std::string where = WhereOf(kept, d.file);
    CheckKeys(kept, where);
    BuildContents(shell, kept, where);
    ReadFields();
    return errors.empty();
  }

  void BuildComponent(GameObject& obj, const json& c, const std::string& where) {
    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
      Error(where, "a component is {\"type\": name, \"fields\": {...}}");
      return;
    }
    for (auto& [k, _] : c.items())
      if (k != "type" && k != "enabled" && k != "fields")
        Error(where + "/" + k, "unknown key \"" + k + "\"");
    std::string type = c["type"].get<std::string>();
    const TypeInfo* info = Registry::Get().Find(type);
    if (!info) {
      Error(where + "/type", "unknown component type \"" + type + "\"");
      return;
    }
    if (!info->create) {
      Error(where + "/type", "\"" + type + "\" cannot be created from a file");
      return;
    }
    auto comp = info->create();
    comp->type_ = info;
    if (c.contains("enabled")) {
      bool en = true;
      FieldCodec<bool>::Read(en, c["enabled"], *this, where + "/enabled");
      comp->enabled_ = en;
    }
    Component* raw = comp.get();
    obj.Attach(std::move(comp), nullptr);
    if (c.contains("fields")) {
      if (!c["fields"].is_object())
        Error(where + "/fields", "expected an object of field values");
      else
        pending_.push_back({raw, info, &c["fields"], where + "/fields"});
    }
  }

  void ReadFields() {
    for (size_t i = 0; i < pending_.size(); ++i)
      ReadFieldsOf(pending_[i]);  // a copy: MakeTemplate may add to the list
  }

  void ReadFieldsOf(Pending p) {
    // One path for all the component's fields, its last step rewritten: no string per field.
    std::string at = std::move(p.where) + "/";
    const size_t stem = at.size();
    for (auto& [k, v] : p.fields->items()) {
      at.resize(stem);
      at += k;
      const FieldInfo* f = p.type->FindField(k);
      if (!f) {
        Error(at, "unknown field \"" + k + "\" of " + p.type->name);
        continue;
      }
      f->Read(*p.c, v, *this, at);
    }
  }

  GameObject* FindBuilt(const std::string& path) const {
    size_t slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (auto& r : roots)
      if (r->name == first) {
        if (slash == std::string::npos) return r.get();
        if (GameObject* o = r->Find(std::string_view(path).substr(slash + 1))) return o;
      }
    return outside_ ? outside_->FindIncludingHidden(path) : nullptr;
  }

  // FieldContext
  GameObject* ResolveObject(const json& v, const std::string& where) override {
    if (v.is_null()) return nullptr;
    if (!v.is_object() || !v.contains("ref")) {
      Error(where, "expected a reference {\"ref\": \"Path\"}, got " + JsonTypeName(v));
      return nullptr;
    }
    for (auto& [k, _] : v.items())
      if (k != "ref" && k != "component")
        Error(where + "/" + k, "unknown key \"" + k + "\" in a reference");
    if (v["ref"].is_null()) return nullptr;
    if (!v["ref"].is_string()) {
      Error(where + "/ref", "expected a path");
      return nullptr;
    }
    std::string path = v["ref"].get<std::string>();
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    GameObject* o = FindBuilt(path);
    if (!o && !(lenientAbsoluteRefs && path.rfind("./", 0) != 0 &&
                path.find(kTemplatesRoot) == std::string::npos && !PathInsideOwnRoots(path)))
      Error(where, "unresolved reference \"" + path + "\"");
    return o;
  }

  bool PathInsideOwnRoots(const std::string& path) const {
    std::string first = path.substr(0, path.find('/'));
    for (auto& r : roots)
      if (r->name == first) return true;
    return false;
  }

  GameObject* MakeTemplate(const json& v, const std::string& where) override {
    if (!v["prefab"].is_string()) {
      Error(where + "/prefab", "expected a prefab file path");
      return nullptr;
    }
    std::string key = v.dump();
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    GameObject* holder = TemplatesRoot();
    json expanded =
        Expand(v, kTemplatesRoot, where.substr(0, where.find(": ")),
               where.find(": ") == std::string::npos ? "" : where.substr(where.find(": ") + 2), 0);
    if (expanded.is_null()) return nullptr;
    const json& kept = trees_.emplace_back(std::move(expanded));
    auto obj = Build(kept, holder);
    GameObject* raw = obj.get();
    raw->template_ = true;
    holder->children_.push_back(std::move(obj));
    templates_[key] = raw;
    return raw;
  }

  GameObject* TemplatesRoot() {
    if (!templatesRoot_) {
      auto r = std::make_unique<GameObject>(w_, kTemplatesRoot);
      r->activeSelf_ = false;
      r->template_ = true;
      templatesRoot_ = r.get();
      roots.push_back(std::move(r));
    }
    return templatesRoot_;
  }

  void Error(const std::string& where, const std::string& message) override {
    // A generated file can hold millions of mistakes; the first ones say what is wrong.
    if (errors.size() < kMaxErrors)
      errors.push_back(where.ends_with(": ") ? where + message : where + ": " + message);
    else if (errors.size() == kMaxErrors)
      errors.push_back(label_ + ": more problems follow; only the first " +
                       std::to_string(kMaxErrors) + " are listed");
  }

  // The view the scene opens with; what it leaves out keeps the engine's default.
  Camera camera;

  void ReadCamera(const json& v, const std::string& where) {
    if (!v.is_object()) {
      Error(where, "expected {\"position\", \"orthographicSize\", \"background\"}, got " +
                       JsonTypeName(v));
      return;
    }
    for (auto& [k, x] : v.items()) {
      const std::string at = where + "/" + k;
      if (k == "position") {
        FieldCodec<Vec3>::Read(camera.position, x, *this, at);
      } else if (k == "orthographicSize") {
        // A size of zero or less would divide by zero in every screen-to-world conversion.
        float size = 0;
        if (!JsonToFloat(x, size) || !(size > 0))
          Error(at, "expected a number above 0");
        else
          camera.orthographicSize = size;
      } else if (k == "background") {
        FieldCodec<Color>::Read(camera.background, x, *this, at);
      } else {
        Error(at, "unknown key \"" + k + "\"");
      }
    }
  }

  void Run(json& doc, const std::string& label) {
    Begin(doc, label);
    while (!Advance(kMaxObjects * 4)) {
    }
  }

  // The same load taken in slices: Begin, then Advance until it says the build is finished.
  // Each slice does pieces of work until `units` (objects expanded or built, components whose
  // fields are read) are spent. A piece is one object, not a whole top-level tree, so a canvas of
  // hundreds of objects is spread over slices too. A prefab instance's piece also copies the
  // prefab's file, which is as long as the file is.
  // The entries of `doc` are moved out as they are expanded.
  void Begin(json& doc, const std::string& label) {
    label_ = label;
    doc_ = &doc;
    phase_ = Phase::Expand;
    next_ = 0;
    if (doc.is_object() && doc.contains("objects")) {
      for (auto& [k, _] : doc.items())
        if (k != "objects" && k != "camera") Error(label + ": /" + k, "unknown key \"" + k + "\"");
      if (auto cam = doc.find("camera"); cam != doc.end()) ReadCamera(*cam, label + ": /camera");
      if (!doc["objects"].is_array()) {
        Error(label + ": /objects", "expected a list of objects");
        phase_ = Phase::Done;
      }
    } else if (doc.is_object()) {
      // A prefab file on its own: its one object, with its "./" refs relative to itself.
      lenientAbsoluteRefs = true;
      json copy = doc;
      std::string name = StringOr(copy, "name", "Prefab");
      ++objects_;
      RewriteTree(copy, name, label, "");
      json& e = trees_.emplace_back(std::move(copy));
      ExpandWork work;
      QueueChildren(e, name, label, "", 0, 0, "", work);
      while (!work.empty()) ExpandStep(work);
      StartBuild();
    } else {
      Error(label, "expected {\"objects\": [...]} or a prefab object");
      phase_ = Phase::Done;
    }
  }

  bool PhaseFinished() const {
    switch (phase_) {
      case Phase::Expand:
        return expandWork_.empty() && (next_ >= std::as_const(*doc_)["objects"].size() || tooMany_);
      case Phase::Build:
        return buildWork_.empty() && next_ >= own_;
      case Phase::Fields:
        return next_ >= pending_.size();
      case Phase::Done:
        return true;
    }
    return true;
  }

  void StartBuild() {
    next_ = 0;
    // Templates made while fields are read join trees_; the scene's own nodes come first.
    own_ = trees_.size();
    // Refused already; building it all would only take long.
    phase_ = tooMany_ ? Phase::Done : Phase::Build;
  }

  bool Advance(size_t units) {
    size_t spent = 0;
    // Moving on from a finished phase is free, so the slice that does the last piece also says
    // the build is done.
    while (phase_ != Phase::Done && (spent < units || PhaseFinished())) {
      switch (phase_) {
        case Phase::Expand: {
          if (!expandWork_.empty()) {
            // A piece is one object expanded; closing a node is free.
            size_t before = objects_;
            ExpandStep(expandWork_);
            spent += objects_ - before;
            if (expandWork_.empty() && trees_.back().is_null()) trees_.pop_back();
            break;
          }
          json& list = (*doc_)["objects"];
          if (next_ >= list.size() || tooMany_) {
            StartBuild();
            break;
          }
          json& e = trees_.emplace_back(std::move(list[next_]));
          expandWork_.push_back({&e, "", label_, "/objects/" + std::to_string(next_), 0, 1});
          ++next_;
          break;
        }
        case Phase::Build:
          if (buildWork_.empty()) {
            if (next_ >= own_) {
              next_ = 0;
              phase_ = Phase::Fields;
              break;
            }
            buildWork_.push_back({&trees_[next_++], nullptr, true});
          }
          BuildStep(buildWork_, roots);
          ++spent;
          break;
        case Phase::Fields:
          if (next_ >= pending_.size()) {
            phase_ = Phase::Done;
            break;
          }
          ReadFieldsOf(pending_[next_++]);  // a copy: MakeTemplate may add to the list
          ++spent;
          break;
        case Phase::Done:
          break;
      }
    }
    return phase_ == Phase::Done;
  }

 private:
  World& w_;
  std::filesystem::path root_;
  std::map<std::string, json> docs_;
  std::set<std::string> stack_;
  std::map<std::string, std::string> texts_;  // every file read, for a prefab parsed again
  std::set<std::string> taken_;               // prefabs whose tree went to their first instance
  std::set<std::string> shared_;              // prefabs with more instances: copied
  std::vector<Pending> pending_;
  std::deque<json> trees_;  // every expanded tree, alive until the fields are read
  std::map<std::string, GameObject*> templates_;
  GameObject* templatesRoot_ = nullptr;
  std::string label_;         // the file being loaded
  World* outside_ = nullptr;  // building a deferred shell: the rest of the scene
  size_t objects_ = 0;
  bool tooMany_ = false;
  // Where a load taken in slices stands.
  enum class Phase { Expand, Build, Fields, Done };
  Phase phase_ = Phase::Done;
  json* doc_ = nullptr;
  size_t next_ = 0;
  size_t own_ = 0;         // the scene's own trees
  ExpandWork expandWork_;  // the top-level object being expanded
  BuildWork buildWork_;    // the top-level object being built
};

SceneLoader::SceneLoader(World& world, std::filesystem::path assetRoot)
    : world_(world), root_(std::move(assetRoot)) {}

LoadResult SceneLoader::LoadFile(const std::string& relativeFile) {
  LoadResult r;
  bool was = world_.loading_;
  world_.loading_ = true;
  SceneBuilder l(world_, root_);
  l.expandDeferred = expandDeferred;
  if (json* doc = l.ReadDocForUse(relativeFile, relativeFile)) l.Run(*doc, relativeFile);
  world_.loading_ = was;
  r.errors = std::move(l.errors);
  r.roots = std::move(l.roots);
  r.camera = l.camera;
  r.ok = r.errors.empty();
  return r;
}

struct StagedLoad::Impl {
  Impl(World& w, std::filesystem::path root, std::string f)
      : builder(w, std::move(root)), file(std::move(f)) {}
  SceneBuilder builder;
  std::string file;
  bool read = false, done = false;
};

StagedLoad::StagedLoad(World& world, std::filesystem::path assetRoot,
                       const std::string& relativeFile)
    : world_(world), impl_(std::make_unique<Impl>(world, std::move(assetRoot), relativeFile)) {}

StagedLoad::~StagedLoad() = default;

bool StagedLoad::Advance(size_t units) {
  if (impl_->done) return true;
  units = std::max<size_t>(1, units);
  bool was = world_.loading_;
  world_.loading_ = true;
  if (!impl_->read) {
    // Reading and checking the file counts as one piece.
    impl_->read = true;
    if (json* doc = impl_->builder.ReadDocForUse(impl_->file, impl_->file))
      impl_->builder.Begin(*doc, impl_->file);
    else
      impl_->done = true;
    --units;
  }
  if (!impl_->done && units > 0) impl_->done = impl_->builder.Advance(units);
  world_.loading_ = was;
  return impl_->done;
}

LoadResult StagedLoad::Take() {
  LoadResult r;
  SceneBuilder& l = impl_->builder;
  r.errors = std::move(l.errors);
  r.roots = std::move(l.roots);
  r.camera = l.camera;
  r.ok = impl_->done && r.errors.empty();
  return r;
}

LoadResult SceneLoader::LoadJson(const json& doc, const std::string& fileLabel) {
  LoadResult r;
  bool was = world_.loading_;
  world_.loading_ = true;
  SceneBuilder l(world_, root_);
  l.expandDeferred = expandDeferred;
  if (l.CheckDoc(doc, fileLabel)) {
    json copy = doc;
    l.Run(copy, fileLabel);
  }
  world_.loading_ = was;
  r.errors = std::move(l.errors);
  r.roots = std::move(l.roots);
  r.camera = l.camera;
  r.ok = r.errors.empty();
  return r;
}

bool SceneLoader::BuildDeferred(GameObject& shell, const DeferredContent& content,
                                std::vector<std::string>& errors,
                                std::vector<std::unique_ptr<GameObject>>& roots) {
  bool was = world_.loading_;
  world_.loading_ = true;
  SceneBuilder l(world_, root_);
  bool ok = l.BuildInto(shell, content);
  world_.loading_ = was;
  errors = std::move(l.errors);
  if (!ok) {
    // Nothing of it woke or joined the frame loop: it goes as if never made.
    shell.children_.clear();
    shell.components_.clear();
    return false;
  }
  for (auto& r : l.roots) roots.push_back(std::move(r));
  return true;
}

}  // namespace sb
