/*
 * Runs the live scene graph: builds and copies objects, drives their components frame by frame,
 * and destroys or swaps scenes at the end of a frame. Objects are owned by roots_ or by their
 * parent's child list, while components_ is a flat list of raw pointers that the frame phases
 * walk, so an entry must leave it before its object is freed. While loading_ is set, attached
 * components stay out of that list; RegisterTree adds them once the tree is complete. Destroy and
 * LoadScene only record a request, which Step carries out in FlushDestroys and then StepBuild.
 */
#include "platform/scene/World.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/data/Registry.h"
#include "platform/data/SceneLoader.h"
#include "platform/scene/SceneCatalogue.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {
class StderrLog : public ILog {
 public:
  // The level indexes the table directly, so its values must run from 0 to 3 in the order of the
  // names. The line is a string_view without a guaranteed terminator, hence the explicit length.
  void Write(LogLevel level, std::string_view line) override {
    static const char* names[] = {"debug", "info", "warning", "error"};
    std::fprintf(stderr, "[%s] %.*s\n", names[static_cast<int>(level)],
                 static_cast<int>(line.size()), line.data());
  }
};

// Starts at the object itself, so a template root counts as well as anything below it. Null gives
// false.
bool InTemplateTree(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->isTemplate()) return true;
  return false;
}

// The worlds alive, oldest first; the newest is the one that runs.
std::vector<World*>& LiveWorlds() {
  static std::vector<World*> worlds;
  return worlds;
}
}  // namespace

// The counter is shared by every world in the process, so two worlds alive together never draw the
// same id.
size_t WorldContext::NextId() {
  static size_t next = 0;
  return next++;
}

// Null when no world is alive. With nested worlds, destroying the newest makes the one before it
// the running one again.
WorldContext* RunningContext() {
  auto& worlds = LiveWorlds();
  return worlds.empty() ? nullptr : &worlds.back()->context;
}

// settings(), log() and random() dereference their pointers unchecked, so each missing service
// gets a fallback owned by the world. Other services may stay null: ChooseLines, for one, tests
// services.app before using it.
World::World(Services s) : services(s), catalogue_(std::make_unique<SceneCatalogue>()) {
  LiveWorlds().push_back(this);
  if (!services.settings) {
    ownSettings_ = std::make_unique<MemorySettings>();
    services.settings = ownSettings_.get();
  }
  if (!services.log) {
    ownLog_ = std::make_unique<StderrLog>();
    services.log = ownLog_.get();
  }
  if (!services.random) {
    ownRandom_ = std::make_unique<Mt19937Random>();
    services.random = ownRandom_.get();
  }
}

World::~World() {
  // The unfinished build holds a reference to this world, so it goes while the world's members are
  // still intact.
  building_.reset();
  tweens.KillAll();
  // Everything goes, kept objects included; OnDestroy runs for each awoken component.
  for (auto& r : roots_) r->keepAcrossLoads_ = false;
  ClearScene();
  // Gone from the live worlds only now: OnDestroy above may still read this world's instances.
  std::erase(LiveWorlds(), this);
}

// The parent's child list or roots_ takes ownership, and the returned reference lasts until the
// object is destroyed. With no parent the object becomes a root.
GameObject& World::CreateObject(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& ref = *o;
  ref.parent_ = parent;
  if (parent)
    parent->children_.push_back(std::move(o));
  else
    roots_.push_back(std::move(o));
  return ref;
}

void World::OnComponentAttached(Component& c) {
  // During a build, registration is left to RegisterTree at its end; registering here too would
  // list the component twice. Components inside a template stay out of the frame loop and physics
  // altogether.
  if (loading_ || InTemplateTree(&c.gameObject())) return;
  components_.push_back(&c);
  if (auto* col = dynamic_cast<Collider2D*>(&c)) physics.Register(*col);
}

// Adds an object's components before those of its children and stops at any template. It does not
// look for duplicates: a component already in components_ would get each frame phase twice.
void World::RegisterTree(GameObject& o) {
  if (o.isTemplate()) return;
  for (auto& c : o.components_) {
    if (c->destroyed_) continue;
    components_.push_back(c.get());
    if (auto* col = dynamic_cast<Collider2D*>(c.get())) physics.Register(*col);
  }
  for (auto& ch : o.children_) RegisterTree(*ch);
}

// Copies depth first and records each source object and component with its copy in the map. An
// object with one component and one bare child yields three entries. Destroyed components and
// children waiting for destruction are left out, so they have no entry.
GameObject* World::CloneTree(const GameObject& src, GameObject* parent, RemapTable& map) {
  GameObject& o = CreateObject(src.name, parent);
  o.tag = src.tag;
  o.layer = src.layer;
  o.activeSelf_ = src.activeSelf_;
  o.localPosition_ = src.localPosition_;
  o.localEuler_ = src.localEuler_;
  o.localScale_ = src.localScale_;
  map.map[&src] = &o;
  for (auto& c : src.components_) {
    if (c->destroyed_) continue;
    const TypeInfo* t = c->type_;
    if (!t || !t->clone) {
      log().Warning("Instantiate: component of object '" + src.name +
                    "' is not registered for copying; the copy goes without it");
      continue;
    }
    auto copy = t->clone(*c);
    copy->type_ = t;
    Component* raw = copy.get();
    o.Attach(std::move(copy), nullptr);
    map.map[c.get()] = raw;
  }
  for (auto& ch : src.children_)
    if (!ch->destroyPending_) CloneTree(*ch, &o, map);
  return &o;
}

// Needs the finished map: a field may refer to an object that was cloned after the component
// holding it.
static void RemapFields(GameObject& o, const RemapTable& map) {
  for (auto& c : o.components())
    if (c->type())
      c->type()->ForEachField([&](const FieldInfo& f) {
        if (f.HasRemap()) f.Remap(*c, map);
      });
  for (auto& ch : o.children()) RemapFields(*ch, map);
}

GameObject* World::Instantiate(const GameObject& original, GameObject* parent,
                               bool worldPositionStays) {
  // The clone carries the original's local position, so a new parent shifts it. An original at (2,
  // 0) put under an unrotated, unscaled parent at (10, 0) lands at (12, 0); with
  // worldPositionStays it is set back to (2, 0). Without a parent the flag changes nothing.
  return CopyTree(original, parent, [&](GameObject& copy) {
    if (worldPositionStays && parent) copy.SetPosition(original.position());
  });
}

GameObject* World::Instantiate(const GameObject& original, Vec3 position, Vec3 euler,
                               GameObject* parent) {
  return CopyTree(original, parent, [&](GameObject& copy) {
    copy.SetPosition(position);
    copy.SetEulerAngles(euler);
  });
}

GameObject* World::CopyTree(const GameObject& original, GameObject* parent,
                            const std::function<void(GameObject&)>& place) {
  RemapTable map;
  // The old value is restored rather than cleared, because a copy may be made in the middle of a
  // larger build. In that case loading_ stays true, and registering and waking the copy is left to
  // that build.
  bool wasLoading = loading_;
  loading_ = true;
  GameObject* copy = CloneTree(original, parent, map);
  loading_ = wasLoading;
  copy->template_ = false;
  place(*copy);
  RemapFields(*copy, map);
  // Placed and re-pointed before its first Awake, so that Awake sees the copy as it will be.
  if (!loading_ && !InTemplateTree(copy)) {
    RegisterTree(*copy);
    if (copy->activeInHierarchy()) copy->Activate();
  }
  return copy;
}

void World::Destroy(GameObject* o, float delay) {
  if (!o) return;
  // The due time is on the scaled clock, so a pause holds it back: asked for at 10 s with a delay
  // of 0.5, it falls due at 10.5 s of game time. Until then destroyPending_ stays false and the
  // object can still be found. A zero or negative delay queues it for this frame's flush.
  if (delay > 0) {
    delayedDestroys_.push_back({Handle<GameObject>(o), time.time() + delay});
    return;
  }
  // The flag keeps an object from being queued twice, and also hides it from the find methods
  // before it is freed.
  if (o->destroyPending_) return;
  o->destroyPending_ = true;
  destroyQueue_.push_back(Handle<GameObject>(o));
}

void World::Destroy(Component* c) {
  if (!c || c->destroyed_) return;
  // Only the request is stored; the component keeps running until FlushDestroys. It may be queued
  // twice, since the flush skips handles whose component has gone.
  componentDestroyQueue_.push_back(Handle<Component>(c));
}

void World::DontDestroyOnLoad(GameObject* o) {
  if (!o) return;
  // ClearScene reads the keep flag on roots only, so a child has to move to the top level first or
  // it would go with its parent.
  if (o->parent_) o->SetParent(nullptr, true);
  o->keepAcrossLoads_ = true;
}

// Hands ownership to the caller; dropping the result frees the whole tree. Null when the object is
// not a root.
std::unique_ptr<GameObject> World::DetachRoot(GameObject* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [o](auto& r) { return r.get() == o; });
  if (it == roots_.end()) return nullptr;
  auto self = std::move(*it);
  roots_.erase(it);
  return self;
}

// Lists children's components ahead of their parent's, so OnDestroy runs from the leaves up.
// Collecting first also means that no child or component list is being iterated while handlers
// run.
static void CollectDestroy(GameObject& o, std::vector<Component*>& out) {
  for (auto& ch : o.children()) CollectDestroy(*ch, out);
  for (auto& c : o.components()) out.push_back(c.get());
}

// Ends a component's life without freeing it; the callers take it off the lists and release the
// memory afterwards. OnDisable is sent only if an enable was delivered, and OnDestroy only if the
// component was awoken, so the calls stay paired.
void World::DestroyComponentNow(Component* c) {
  if (c->destroyed_) return;
  if (c->enableDelivered_) {
    // Cleared before the call, so a handler that leads back here does not get a second OnDisable.
    c->enableDelivered_ = false;
    c->OnDisable();
  }
  c->StopAllCoroutines();
  if (c->awoken_) c->OnDestroy();
  c->destroyed_ = true;
  componentsDirty_ = true;
}

void World::ReallyDestroy(GameObject* o) {
  if (o->activeInHierarchy() && !InTemplateTree(o)) o->Deactivate();
  std::vector<Component*> comps;
  CollectDestroy(*o, comps);
  for (Component* c : comps) DestroyComponentNow(c);
  // Out of every list before the memory goes.
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  physics.Forget();
  componentsDirty_ = false;
  // Ownership moves to a local and the empty slot is erased before the reset, so the destructors
  // run when the sibling list or roots_ is already consistent.
  std::unique_ptr<GameObject> owned;
  if (o->parent_) {
    auto& sib = o->parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [o](auto& c) { return c.get() == o; });
    if (it != sib.end()) {
      owned = std::move(*it);
      sib.erase(it);
    }
  } else {
    owned = DetachRoot(o);
  }
  owned.reset();
}

void World::FlushDestroys() {
  for (size_t i = 0; i < delayedDestroys_.size();) {
    // Destroy is called without a delay, so it adds to destroyQueue_ and not to the vector being
    // walked, and this reference stays valid. After an erase the index stays put, because the next
    // entry has moved into its place.
    auto& d = delayedDestroys_[i];
    if (!d.obj) {
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else if (time.time() >= d.at - 1e-6) {
      Destroy(d.obj.Get());
      delayedDestroys_.erase(delayedDestroys_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
  // OnDestroy handlers may destroy more; keep going until nothing is left.
  for (int guard = 0; guard < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty());
       ++guard) {
    // Each queue is moved to a local so that handlers can add requests while it is walked. Those
    // requests run in the next round; after 16 rounds the remainder waits for the next frame's
    // flush.
    auto comps = std::move(componentDestroyQueue_);
    componentDestroyQueue_.clear();
    for (auto& h : comps)
      if (Component* c = h.Get()) {
        DestroyComponentNow(c);
        std::erase_if(components_, [](Component* x) { return x->destroyed_; });
        physics.Forget();
        auto& list = c->gameObject().components_;
        std::erase_if(list, [c](auto& p) { return p.get() == c; });
      }
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& h : objs)
      if (GameObject* o = h.Get()) ReallyDestroy(o);
  }
}

// Deactivates every doomed root before destroying any component, so OnDisable handlers run while
// the other objects of the scene still exist. The roots are listed up front because handlers may
// change roots_.
void World::ClearScene() {
  std::vector<GameObject*> doomed;
  for (auto& r : roots_)
    if (!r->keepAcrossLoads_) doomed.push_back(r.get());
  for (GameObject* o : doomed)
    if (o->activeInHierarchy() && !o->isTemplate()) o->Deactivate();
  for (GameObject* o : doomed) {
    std::vector<Component*> comps;
    CollectDestroy(*o, comps);
    for (Component* c : comps) DestroyComponentNow(c);
  }
  std::erase_if(components_, [](Component* c) { return c->destroyed_; });
  physics.Forget();
  std::erase_if(roots_, [](auto& r) { return !r->keepAcrossLoads_; });
  destroyQueue_.clear();
  componentDestroyQueue_.clear();
  delayedDestroys_.clear();
  // Only dead handles are dropped here: components on kept objects may still be waiting for their
  // Start.
  startQueue_.erase(
      std::remove_if(startQueue_.begin(), startQueue_.end(), [](auto& h) { return !h; }),
      startQueue_.end());
}

void World::SetAssetRoot(std::filesystem::path root) {
  assetRoot_ = std::move(root);
  std::string err;
  if (!catalogue_->LoadFromAssets(assetRoot_, err)) log().Error(err);
}

bool World::LoadScene(std::string_view name) {
  auto idx = catalogue_->IndexOf(name);
  if (!idx) {
    log().Error("Scene '" + std::string(name) +
                "' couldn't be loaded because it is not in the scene catalogue");
    return false;
  }
  // Nothing is built yet; StepBuild picks the request up at the end of the frame. A later
  // LoadScene overwrites it, so the last one asked for wins. True means the scene is known, not
  // that it has loaded.
  pendingLoad_ = {catalogue_->At(*idx)->name, *idx};
  return true;
}

bool World::LoadScene(int buildIndex) {
  const SceneEntry* e = catalogue_->At(buildIndex);
  if (!e) {
    log().Error("Scene with build index " + std::to_string(buildIndex) +
                " couldn't be loaded because it is not in the scene catalogue");
    return false;
  }
  pendingLoad_ = {e->name, buildIndex};
  return true;
}

bool World::PrepareScene(std::string_view name) {
  // An unknown name is reported by the load it is prepared for.
  auto idx = catalogue_->IndexOf(name);
  // Starts the build without setting pendingLoad_, so the finished scene waits until a LoadScene
  // names it. If a load of a different scene is already pending, StepBuild switches back to that
  // one.
  return idx && StartBuilding(catalogue_->At(*idx)->name, *idx);
}

bool World::PrepareScene(int buildIndex) {
  const SceneEntry* e = catalogue_->At(buildIndex);
  return e && StartBuilding(e->name, buildIndex);
}

// Skips the staged build and leaves building_ and pendingLoad_ alone, so a load asked for earlier
// still arrives. The running scene is freed inside this call, so it must not be made from a
// handler of an object in that scene.
bool World::LoadSceneNow(std::string_view name) {
  auto idx = catalogue_->IndexOf(name);
  if (!idx) {
    log().Error("Scene '" + std::string(name) +
                "' couldn't be loaded because it is not in the scene catalogue");
    return false;
  }
  if (!BuildScene(catalogue_->At(*idx)->name, *idx)) return false;
  DeliverSceneLoaded();
  return true;
}

// Must run before ShowBuiltScene, which fills the labels from lines_. Without an app service the
// preferred list is empty and the stored setting alone is passed on. Problems with the lines are
// logged and do not stop the load.
void World::ChooseLines() {
  std::vector<std::string> preferred;
  if (services.app) preferred = services.app->PreferredLanguages();
  const LanguageInfo& lang = ChooseLanguage(settings().GetInt(kLanguageKey), preferred);
  for (const std::string& err : lines_.Use(assetRoot_, lang)) log().Error(err);
}

// The index must come from the catalogue, as the entry is used without a check.
bool World::BuildScene(const std::string& name, int index) {
  const SceneEntry* e = catalogue_->At(index);
  ChooseLines();
  SceneLoader loader(*this, assetRoot_);
  loading_ = true;
  LoadResult r = loader.LoadFile(e->file);
  loading_ = false;
  return ShowBuiltScene(name, index, std::move(r));
}

namespace {
// A build all at once takes pieces this many at a time (any large number does).
constexpr size_t kAllAtOnce = 1u << 20;
// Under a clock, a slice looks at it after every piece: a piece is one object, and eight of them
// that each copy a prefab's file took a slice 3 ms past its budget.
constexpr size_t kPiecesPerClockCheck = 1;
}  // namespace

bool World::StartBuilding(const std::string& name, int index) {
  // The same scene keeps its progress, which is what lets StepBuild call this every frame while a
  // load is pending. A different index replaces the current build.
  if (building_ && building_->index == index) return true;
  const SceneEntry* e = catalogue_->At(index);
  if (!e) return false;
  building_ = std::make_unique<Building>();
  building_->name = name;
  building_->index = index;
  building_->load = std::make_unique<StagedLoad>(*this, assetRoot_, e->file);
  return true;
}

// Moves the build one step per frame: slices of work until it is done, then pictures, then the
// swap once a matching load is pending. A scene that was only prepared stays at the picture step,
// which is repeated each frame.
void World::StepBuild() {
  if (pendingLoad_) StartBuilding(pendingLoad_->first, pendingLoad_->second);
  if (!building_) return;
  if (building_->result) {
    if (preparePictures)
      building_->picturesMade = preparePictures(building_->result->roots);
    else
      building_->picturesMade = true;
    if (!building_->picturesMade) return;
    if (!pendingLoad_ || pendingLoad_->second != building_->index) return;
    pendingLoad_.reset();
    // Taken out of building_ before the swap, so that handlers run by the new scene can start
    // another build without touching this one.
    std::unique_ptr<Building> b = std::move(building_);
    ChooseLines();
    if (ShowBuiltScene(b->name, b->index, std::move(*b->result))) DeliverSceneLoaded();
    return;
  }
  StagedLoad& load = *building_->load;
  bool done = false;
  if (loadUnitsPerFrame == 0) {
    while (!done) done = load.Advance(kAllAtOnce);
  } else {
    // Small pieces under a clock in the window; the units alone decide in headless runs.
    const auto start = std::chrono::steady_clock::now();
    for (size_t left = loadUnitsPerFrame; !done && left > 0;) {
      // With loadUnitsPerFrame at 120 and no time cap, a single Advance(120) does the whole slice.
      // With a cap of 4 ms, pieces go one at a time until 4 ms have passed or the units run out;
      // at least one piece is done, so a build cannot stall.
      size_t n = loadSliceMs > 0 ? std::min(left, kPiecesPerClockCheck) : left;
      done = load.Advance(n);
      left -= n;
      std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
      if (loadSliceMs > 0 && spent.count() >= loadSliceMs) break;
    }
  }
  if (!done) return;
  LoadResult r = load.Take();
  building_->load.reset();
  if (r.ok) {
    building_->result = std::make_unique<LoadResult>(std::move(r));
    // The second call finds the result set and takes the branch at the top, so it goes no deeper.
    StepBuild();  // swapped in now if its load is asked for
    return;
  }
  // Refused: the running scene and its view stay as they are, and the load asked for is dropped.
  std::unique_ptr<Building> b = std::move(building_);
  if (pendingLoad_ && pendingLoad_->second == b->index) pendingLoad_.reset();
  ShowBuiltScene(b->name, b->index, std::move(r));
}

// Everything that can refuse the scene is checked before ClearScene, so a failed build leaves the
// running one untouched. After that the order matters: all new trees are registered and labels
// filled before the first Activate, so an Awake already finds the complete scene.
bool World::ShowBuiltScene(const std::string& name, int index, LoadResult r) {
  loadErrors_ = r.errors;
  if (!r.ok) {
    for (auto& err : r.errors) log().Error(err);
    log().Error("Scene '" + name + "' was not loaded; the current scene keeps running");
    r.roots.clear();
    return false;
  }
  ClearScene();
  ResetForNewScene(r.camera);
  sceneName_ = name;
  sceneIndex_ = index;
  ++sceneLoads_;
  std::vector<GameObject*> fresh;
  for (auto& root : r.roots) {
    root->parent_ = nullptr;
    fresh.push_back(root.get());
    roots_.push_back(std::move(root));
  }
  for (GameObject* o : fresh) RegisterTree(*o);
  // Every label with a line, hidden ones and those kept from the last scene too.
  for (Component* c : components_)
    if (auto* t = dynamic_cast<Text*>(c); t && !t->key.empty()) t->text = Line(t->key, t->text);
  for (GameObject* o : fresh)
    if (!o->isTemplate() && o->activeSelf() && !o->destroyPending()) o->Activate();
  return true;
}

bool World::BuildDeferred(GameObject& shell) {
  if (!shell.deferred_) return true;
  // Taken first: a shell is built once, whatever happens.
  std::shared_ptr<const DeferredContent> content = std::move(shell.deferred_);
  SceneLoader loader(*this, assetRoot_);
  std::vector<std::string> errors;
  std::vector<std::unique_ptr<GameObject>> extra;
  bool ok = loader.BuildDeferred(shell, *content, errors, extra);
  for (auto& err : errors) log().Error(err);
  if (!ok) {
    log().Error("The contents of '" + shell.name + "' were not built");
    return false;
  }
  for (auto& r : extra) roots_.push_back(std::move(r));
  // Built after its scene: its labels take the run's lines now.
  for (Text* t : shell.GetComponentsInChildren<Text>(true))
    if (!t->key.empty()) t->text = Line(t->key, t->text);
  // Inside a larger build or a template the contents stay unregistered and asleep, the same rule
  // as in CopyTree.
  if (!loading_ && !InTemplateTree(&shell)) {
    RegisterTree(shell);
    if (shell.activeInHierarchy()) shell.Activate();
  }
  return true;
}

void World::ResetForNewScene(const Camera& view) {
  // Each scene opens on its own view: the level map pans the camera, and a level drawn through
  // the map's last view would be off screen.
  camera = view;
  // A scene never starts paused or slowed; one that wants a pause (an instruction card) asks
  // for it when it starts.
  time.timeScale = 1;
  // Read from a fresh Time, so the default is kept in one place.
  time.targetFrameRate = Time{}.targetFrameRate;
  // A finger still on the glass stays held (its release must still arrive), but what it pressed
  // has gone: the release lands on nothing, and no object of the new scene is handed the press.
  pressed_.Reset();
  uiPressed_.Reset();
  selected_.Reset();
  // Makes HandPressTo refuse the old press; DispatchUI works the flag out again at the next press.
  pressOnUI_ = true;
  // Kept on purpose: the clocks (they only run forward; kept objects wait on them), the input
  // queue and the one-finger switch (the menu turns multi-touch off for the whole run), the
  // services (volume and banner follow the stored settings and each scene's own requests), and
  // the objects kept across loads with their tweens.
}

// Kept objects are told too, as they share components_. The count is fixed at the start, so
// components added by a handler are not called, and the second bound covers a list that shrinks
// meanwhile.
void World::DeliverSceneLoaded() {
  size_t n = components_.size();
  for (size_t i = 0; i < n && i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c->isActiveAndEnabled()) c->OnSceneLoaded();
  }
}

GameObject* World::FindFirst(const std::function<bool(const GameObject&)>& match,
                             bool includeHidden) const {
  GameObject* found = nullptr;
  auto walk = [&](auto& self, GameObject& o) -> bool {
    // Returning false drops the whole subtree. A search for shown objects therefore never goes
    // below a hidden parent, and whatever it finds is active in the hierarchy.
    if (o.isTemplate() || o.destroyPending() || (!includeHidden && !o.activeSelf())) return false;
    if (match(o)) {
      found = &o;
      return true;
    }
    for (auto& c : o.children())
      if (self(self, *c)) return true;
    return false;
  };
  for (auto& r : roots_)
    if (walk(walk, *r)) break;
  return found;
}

GameObject* World::FindPath(std::string_view nameOrPath, bool includeHidden) const {
  if (nameOrPath.find('/') == std::string_view::npos)
    return FindFirst([nameOrPath](const GameObject& o) { return o.name == nameOrPath; },
                     includeHidden);
  std::string_view path = nameOrPath;
  // front() is valid because the path holds at least one slash here. "/A/B/C" becomes "A/B/C":
  // roots named "A" are tried in turn, each asked for "B/C", until one of them has it.
  if (path.front() == '/') path.remove_prefix(1);
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name != first || r->isTemplate() || r->destroyPending()) continue;
    GameObject* o = slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
    if (o && (includeHidden || o->activeInHierarchy())) return o;
  }
  return nullptr;
}

GameObject* World::Find(std::string_view nameOrPath) const {
  return FindPath(nameOrPath, false);
}

GameObject* World::FindIncludingHidden(std::string_view nameOrPath) const {
  return FindPath(nameOrPath, true);
}

GameObject* World::FindWithTag(std::string_view tag) const {
  return FindFirst([tag](const GameObject& o) { return o.tag == tag; }, false);
}

void World::ForEachObject(const std::function<void(GameObject&)>& fn) const {
  auto walk = [&](auto& self, GameObject& o) -> void {
    fn(o);
    // Indexed with the size read again each time, so fn may add children during the walk. Hidden
    // objects and those waiting for destruction are visited as well.
    for (size_t i = 0; i < o.children().size(); ++i) self(self, *o.children()[i]);
  };
  for (size_t i = 0; i < roots_.size(); ++i)
    if (!roots_[i]->isTemplate()) walk(walk, *roots_[i]);
}

size_t World::objectCount() const {
  size_t n = 0;
  ForEachObject([&](GameObject&) { ++n; });
  return n;
}

bool World::SendMessage(GameObject& target, std::string_view method, const std::vector<Arg>& args) {
  bool found = false;
  // Handlers may add components; walk by index.
  for (size_t i = 0; i < target.components().size(); ++i) {
    Component* c = target.components()[i].get();
    // Disabled components and hidden objects still receive messages; only destroyed or untyped
    // components are passed over. A handler that fails is logged but counts as a receiver.
    if (c->destroyed_ || !c->type()) continue;
    if (const HandlerInfo* h = c->type()->FindHandler(method)) {
      found = true;
      std::string err;
      if (!h->Call(*c, args, err))
        log().Error("SendMessage " + std::string(method) + " to '" + target.name + "': " + err);
    }
  }
  if (!found)
    log().Error("SendMessage " + std::string(method) + " has no receiver on '" + target.name +
                "'!");
  return found;
}

// ---------------------------------------------------------------------------------------------
// Frames.

void World::Step(float dt) {
  time.Advance(dt);
  input.BeginFrame();

  // Start, for components that became active since the last frame.
  {
    // Only the entries present now are handled, so a Start requested by another Start waits for
    // the next frame. Entries that are inactive now are dropped too, and need a new RequestStart.
    size_t n = startQueue_.size();
    for (size_t i = 0; i < n; ++i) {
      Component* c = startQueue_[i].Get();
      if (c && !c->started_ && c->isActiveAndEnabled()) {
        // Set before the call, so a component queued twice is started once.
        c->started_ = true;
        c->Start();
      }
    }
    startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<long>(n));
  }

  physics.Step();
  // Must come before DispatchPointer, which reads the pressOnUI_ worked out here.
  DispatchUI();
  DispatchPointer();

  size_t n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->Update();
  }
  // Counted again for each phase: a component created during Update is passed over by that loop
  // but reached by this one. Sequences need only an active object, so they go on while their
  // component is disabled.
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (!c->sequences_.empty() && !c->destroyed_ && c->object_->activeInHierarchy())
      c->TickSequences();
  }
  tweens.Step(time.deltaTime(), time.unscaledDeltaTime());
  n = components_.size();
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c->started_ && !c->destroyed_ && c->isActiveAndEnabled()) c->LateUpdate();
  }

  FlushDestroys();
  // Comes last because a swap frees the old scene's components, and no loop over components_ may
  // be under way then.
  StepBuild();
}

// ---------------------------------------------------------------------------------------------
// UI event system and pointer events.

namespace {
struct UICandidate {
  GameObject* obj;
  Rect rect;
};

// Collects parents before children and earlier siblings before later ones, which UIHit reads
// backwards to find the front-most. Rects are made relative to the canvas: with the canvas at x =
// 100, a rect from 150 to 250 is stored as 50 to 150. A CanvasGroup that does not block raycasts
// removes its whole subtree.
void CollectUI(GameObject& o, Vec2 origin, std::vector<UICandidate>& out) {
  if (!o.activeSelf() || o.destroyPending()) return;
  if (auto* g = o.GetComponent<CanvasGroup>(); g && g->enabled() && !g->blocksRaycasts) return;
  bool target = false;
  if (auto* img = o.GetComponent<Image>(); img && img->enabled() && img->raycastTarget)
    target = true;
  if (auto* txt = o.GetComponent<Text>(); txt && txt->enabled() && txt->raycastTarget)
    target = true;
  if (target) {
    if (auto* rt = o.GetComponent<RectTransform>()) {
      // A rect shrunk to nothing (a pop-up growing from scale 0) is not there to be pressed.
      Rect r = rt->rect();
      if (r.size().x > 0 && r.size().y > 0) out.push_back({&o, {r.min - origin, r.max - origin}});
    }
  }
  for (auto& c : o.children()) CollectUI(*c, origin, out);
}
}  // namespace

GameObject* World::UIHit(Vec2 screen) const {
  std::vector<Canvas*> canvases;
  for (Component* c : components_)
    if (auto* cv = dynamic_cast<Canvas*>(c); cv && cv->isActiveAndEnabled()) {
      // Nested canvases draw with their parent canvas.
      if (cv->gameObject().parent() && cv->gameObject().parent()->GetComponentInParent<Canvas>())
        continue;
      canvases.push_back(cv);
    }
  // Highest sorting order first; the stable sort leaves canvases of equal order as they stand in
  // components_, so the earlier one is asked first.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder > b->sortingOrder; });
  Vec2 p = ScreenToCanvas(screen);
  std::vector<UICandidate> cands;
  for (Canvas* cv : canvases) {
    cands.clear();
    Vec2 origin = cv->gameObject().position().xy();
    CollectUI(cv->gameObject(), origin, cands);
    for (auto it = cands.rbegin(); it != cands.rend(); ++it)
      if (it->rect.Contains(p)) return it->obj;
  }
  return nullptr;
}

bool World::IsPointerOverUI() const {
  return UIHit(input.mousePosition().xy()) != nullptr;
}

bool World::IsPointerOverUI(int fingerId) const {
  for (auto& t : input.touches())
    if (t.fingerId == fingerId) return UIHit(t.position) != nullptr;
  return false;
}

// Climbs from the hit to the nearest enabled Selectable, so a press on a button's label counts for
// the button. A disabled one is passed over in favour of an ancestor.
static Selectable* SelectableOf(GameObject* o) {
  for (; o; o = o->parent())
    for (auto& c : o->components())
      if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->enabled()) return s;
  return nullptr;
}

static void UpdateScrollbar(Scrollbar& sb, Vec2 canvasPoint, Vec2 canvasOrigin) {
  auto* rt = sb.GetComponent<RectTransform>();
  if (!rt) return;
  Rect r = rt->rect();
  r.min = r.min - canvasOrigin;
  r.max = r.max - canvasOrigin;
  // A bar starting at y = -100 with a height of 200, touched at y = 50, gives 150 / 200 = 0.75.
  // The lower limit of 1 on the length avoids dividing by zero, and points beyond the ends are
  // clamped.
  float v = sb.vertical ? (canvasPoint.y - r.min.y) / std::max(1.0f, r.size().y)
                        : (canvasPoint.x - r.min.x) / std::max(1.0f, r.size().x);
  sb.SetValue(Clamp01(v));
}

void World::DispatchUI() {
  Vec2 screen = input.mousePosition().xy();
  if (input.GetMouseButtonDown()) {
    GameObject* hit = UIHit(screen);
    // Any UI hit blocks the scene behind it, even a plain image with no Selectable. A press
    // elsewhere also clears the selection, since s is null.
    pressOnUI_ = hit != nullptr;
    Selectable* s = SelectableOf(hit);
    uiPressed_ = s ? &s->gameObject() : nullptr;
    selected_ = uiPressed_;
  }
  GameObject* pressedObj = uiPressed_.Get();
  if (!pressedObj) return;
  Selectable* s = SelectableOf(pressedObj);
  // If the Selectable was disabled during the press, the search finds an ancestor or nothing, and
  // the press must not pass to that ancestor.
  if (!s || &s->gameObject() != pressedObj) return;
  Canvas* cv = pressedObj->GetComponentInParent<Canvas>();
  Vec2 origin = cv ? cv->gameObject().position().xy() : Vec2{};
  if (auto* bar = dynamic_cast<Scrollbar*>(s);
      bar && input.GetMouseButton() && bar->IsInteractable())
    UpdateScrollbar(*bar, ScreenToCanvas(screen), origin);
  if (input.GetMouseButtonUp()) {
    uiPressed_.Reset();
    // A click needs the release over the same Selectable as the press, so sliding off before
    // letting go cancels it.
    Selectable* over = SelectableOf(UIHit(screen));
    if (over != s) return;
    if (!s->IsInteractable()) {
      if (auto* b = dynamic_cast<Button*>(s)) b->onLockedClick.Invoke();
      return;
    }
    if (auto* b = dynamic_cast<Button*>(s))
      b->onClick.Invoke();
    else if (auto* t = dynamic_cast<Toggle*>(s))
      t->SetIsOn(!t->isOn);
  }
}

namespace {
void SendPointerEvent(GameObject* o, void (Component::*fn)()) {
  // The pressed object may have been destroyed since the press, which leaves an empty handle and a
  // null here.
  if (!o) return;
  for (size_t i = 0; i < o->components().size(); ++i) {
    Component* c = o->components()[i].get();
    if (c->isActiveAndEnabled()) (c->*fn)();
  }
}
}  // namespace

void World::HandPressTo(GameObject& target) {
  // Refused without a held button or when the press belongs to UI. The object that held the press
  // before gets no OnMouseUp.
  if (!input.GetMouseButton() || pressOnUI_) return;
  pressed_ = &target;
  SendPointerEvent(&target, &Component::OnMouseDown);
}

void World::DispatchPointer() {
  auto send = SendPointerEvent;
  if (input.GetMouseButtonDown()) {
    pressed_.Reset();
    if (pressOnUI_) return;
    Vec3 wp = camera.ScreenToWorldPoint(input.mousePosition());
    if (Collider2D* col = physics.OverlapPoint(wp.xy(), ~(1u << 2))) {
      pressed_ = &col->gameObject();
      send(pressed_.Get(), &Component::OnMouseDown);
    }
    return;
  }
  if (input.GetMouseButtonUp()) {
    GameObject* o = pressed_.Get();
    // Cleared before the event, so PointerTarget() is already null inside OnMouseUp.
    pressed_.Reset();
    send(o, &Component::OnMouseUp);
    return;
  }
  if (input.GetMouseButton()) send(pressed_.Get(), &Component::OnMouseDrag);
}

}  // namespace sb
