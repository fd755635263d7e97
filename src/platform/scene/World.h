#pragma once
// Module scene: the world, its frame phases, the clock and the scene catalogue. World.h is where
// the modules meet: it owns the tween manager, input, physics and camera, so it includes anim,
// input, physics and render headers; nothing below it may include it from a header.
//
// The world: every scene object, the clock, input, physics, tweens, services and the current
// scene. One World runs one game (or one test).
//
// Frame phases of World::Step(dt), in order:
//   1. time advances by dt (scaled by timeScale)
//   2. input: queued raw events become this frame's pointer, touch and back-key state
//   3. Start for components active and enabled for the first time since the last frame
//   4. trigger contacts (OnTriggerEnter2D / OnTriggerExit2D)
//   5. UI events (button clicks, toggles, scrollbars), then pointer events to scene objects
//      (OnMouseDown / OnMouseDrag / OnMouseUp) unless the press landed on UI
//   6. Update
//   7. timed sequences that are due
//   8. tweens, in the order they were created
//   9. LateUpdate
//  10. end-of-frame flush: destroys asked for this frame (OnDisable, OnDestroy, freeing), then a
//      pending scene load, then OnSceneLoaded for every active component of the new scene.
// Objects and components created during a frame take part from the next phase that walks them
// again (Start happens in phase 3 of the next frame).
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/Tween.h"
#include "platform/input/Input.h"
#include "platform/object/Event.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/scene/WorldContext.h"
#include "platform/services/Services.h"
#include "platform/text/LineCatalogue.h"

namespace sb {

class Selectable;
class SceneCatalogue;
struct RemapTable;
class MemorySettings;
class StagedLoad;
struct LoadResult;

class World {
 public:
  explicit World(Services services);
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  Time time;
  Input input;
  Camera camera;
  Physics2D physics{*this};
  TweenManager tweens{*this};
  WorldContext context;
  Services services;
  ISettings& settings() const { return *services.settings; }
  ILog& log() const { return *services.log; }
  IRandom& random() const { return *services.random; }

  // --- objects ---
  GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
  // Copies an object with its children and components (registered field values included).
  // References inside the copied subtree point into the copy. The copy is never a template.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                          bool worldPositionStays = false);
  GameObject* Instantiate(const GameObject& original, Vec3 position, Vec3 euler,
                          GameObject* parent = nullptr);
  // Deferred to the end of the frame (or `delay` seconds of game time later).
  void Destroy(GameObject* o, float delay = 0);
  void Destroy(Component* c);
  // Textures are plain data: they go at once.
  static void DestroyImmediate(std::shared_ptr<Texture2D>& tex) { tex.reset(); }
  void DontDestroyOnLoad(GameObject* o);

  // Finds a shown object by name, or by "/"-separated path from a root.
  GameObject* Find(std::string_view nameOrPath) const;
  // Finds any object, shown or hidden, by name (templates excluded).
  GameObject* FindIncludingHidden(std::string_view nameOrPath) const;
  GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  T* FindObjectOfType(bool includeHidden = false) const {
    for (auto& r : roots_)
      if (!r->isTemplate() && !r->destroyPending())
        if (auto* t = r->GetComponentInChildren<T>(includeHidden)) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  void ForEachObject(const std::function<void(GameObject&)>& fn) const;

  // --- scenes ---
  // Folder holding "scenes/", "prefabs/" and the catalogue.
  void SetAssetRoot(std::filesystem::path root);
  const std::filesystem::path& assetRoot() const { return assetRoot_; }
  SceneCatalogue& catalogue() const { return *catalogue_; }
  // Asks for a load. The scene is built in slices at the ends of the coming frames (at most
  // `loadUnitsPerFrame` pieces of work each, see StagedLoad) while the running scene goes on, and
  // it replaces the running scene, whole, at the end of the frame its build finishes in (this
  // frame for a small scene, or for one prepared ahead). A
  // file with problems leaves the running scene as it is. Unknown names log an error and change
  // nothing.
  bool LoadScene(std::string_view name);
  bool LoadScene(int buildIndex);
  // Starts building a scene ahead of its LoadScene (a loading panel has come up), so that the
  // load finds it built. A later PrepareScene or LoadScene of another scene drops it.
  bool PrepareScene(std::string_view name);
  bool PrepareScene(int buildIndex);
  // A LoadScene asked for whose scene has not replaced the running one yet.
  bool loadPending() const { return pendingLoad_.has_value(); }
  // Pieces of work a scene build may do at the end of one frame; 0 builds it whole at once.
  // Headless runs count only these, so a script takes the same frames on any machine.
  size_t loadUnitsPerFrame = 120;
  // The window's cap on one frame's slice of a build, in milliseconds (0: none). Never set in
  // headless runs.
  double loadSliceMs = 0;

  // The window's renderer makes a built scene's pictures before the scene is shown: called at
  // the end of every frame while a built scene waits for its load (so that they stay made),
  // true once every picture it needs is made; the load waits for that. Headless runs, which
  // make no pictures, leave it empty.
  std::function<bool(const std::vector<std::unique_ptr<GameObject>>& roots)> preparePictures;

  // What the window program sets them to: the clock decides.
  static constexpr double kWindowLoadSliceMs = 4;
  static constexpr size_t kWindowLoadUnits = 1u << 20;
  // Loads at once (program start, tests). Returns false and keeps the current scene on error.
  bool LoadSceneNow(std::string_view name);
  const std::string& activeSceneName() const { return sceneName_; }
  int activeSceneIndex() const { return sceneIndex_; }
  const std::vector<std::string>& lastLoadErrors() const { return loadErrors_; }
  // The lines of the run's language, chosen again at every scene load (so a new `Language`
  // takes effect at the next scene).
  const LineCatalogue& lines() const { return lines_; }
  // A line of the catalogue (see LineCatalogue::Get).
  std::string Line(std::string_view key, std::string_view fallback = {}) const {
    return lines_.Get(key, fallback);
  }
  // A line with a count, in the form the run's language gives it ("{n}" becomes the count).
  std::string CountLine(std::string_view key, long long count,
                        std::string_view fallback = {}) const {
    return lines_.Count(key, count, fallback);
  }
  // Builds the contents of a shell the scene file marked "deferred" (see GameObject), so that a
  // scene pays only for the parts it shows. Its components join the frame loop, and wake if the
  // shell is shown. True when it is built (or was never deferred); problems are logged and leave
  // the shell empty.
  bool BuildDeferred(GameObject& shell);
  // Scenes built so far (reloads of the same scene included); lets observers notice a load.
  uint64_t sceneLoads() const { return sceneLoads_; }

  // --- frames ---
  void Step(float unscaledDt);
  // Headless runs: the step used when the frame rate is not measured.
  float fixedStep = 1.0f / 60.0f;
  void StepFixed() { Step(fixedStep); }

  // --- UI event system ---
  bool IsPointerOverUI() const;
  bool IsPointerOverUI(int fingerId) const;
  GameObject* selectedObject() const { return selected_.Get(); }
  void SetSelectedObject(GameObject* o) { selected_ = o; }
  // The UI element under a screen point (top-most canvas first), or nullptr.
  GameObject* UIHit(Vec2 screen) const;
  // Canvas coordinates: design pixels, origin at the screen centre.
  static Vec2 ScreenToCanvas(Vec2 screen) {
    return {screen.x - Camera::kDesignWidth * 0.5f, screen.y - Camera::kDesignHeight * 0.5f};
  }

  // --- named messages ---
  // Calls the handler `method` on every component of `target` that registered it. Returns
  // whether one was found; logs an error otherwise.
  bool SendMessage(GameObject& target, std::string_view method, const std::vector<Arg>& args = {});

  // Counters for tests and the automation driver.
  size_t liveComponents() const { return components_.size(); }
  size_t objectCount() const;

  // Internal hooks used by GameObject / Component.
  void OnComponentAttached(Component& c);
  void RequestStart(Component& c) { startQueue_.push_back(Handle<Component>(&c)); }
  GameObject* PointerTarget() const { return pressed_.Get(); }
  // Gives the current press to `target` as if it had landed there: it gets OnMouseDown now, then
  // OnMouseDrag and OnMouseUp like any pressed object (a sponge that comes to the finger).
  void HandPressTo(GameObject& target);

 private:
  friend class GameObject;
  friend class SceneLoader;
  friend class StagedLoad;
  void FlushDestroys();
  void ReallyDestroy(GameObject* o);
  void DestroyComponentNow(Component* c);
  void DispatchPointer();
  void DispatchUI();
  void ClearScene();
  bool BuildScene(const std::string& name, int index);
  // Replaces the running scene with a finished build; false (and nothing changed) on problems.
  bool ShowBuiltScene(const std::string& name, int index, LoadResult r);
  bool StartBuilding(const std::string& name, int index);
  void StepBuild();
  std::unique_ptr<GameObject> DetachRoot(GameObject* o);
  // What one scene leaves in the world that the next must not inherit.
  void ResetForNewScene(const Camera& view);
  void DeliverSceneLoaded();
  GameObject* FindFirst(const std::function<bool(const GameObject&)>& match,
                        bool includeHidden) const;
  GameObject* FindPath(std::string_view nameOrPath, bool includeHidden) const;
  void RegisterTree(GameObject& o);  // components of a finished build join the frame loop
  GameObject* CloneTree(const GameObject& src, GameObject* parent, RemapTable& map);
  GameObject* CopyTree(const GameObject& original, GameObject* parent,
                       const std::function<void(GameObject&)>& place);

  bool loading_ = false;  // building objects: no Awake until the build is complete

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Component*> components_;  // every live component, in creation order
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> componentDestroyQueue_;
  struct Delayed {
    Handle<GameObject> obj;
    double at;
  };
  std::vector<Delayed> delayedDestroys_;
  bool componentsDirty_ = false;

  std::filesystem::path assetRoot_ = "assets";
  std::unique_ptr<SceneCatalogue> catalogue_;
  std::string sceneName_;
  int sceneIndex_ = -1;
  uint64_t sceneLoads_ = 0;
  std::optional<std::pair<std::string, int>> pendingLoad_;
  std::vector<std::string> loadErrors_;
  LineCatalogue lines_;
  void ChooseLines();

  // Pointer state.
  Handle<GameObject> pressed_;  // scene object that got the press
  Handle<GameObject> uiPressed_;
  Handle<GameObject> selected_;
  // The current press landed on UI, or began in an earlier scene: no scene object may take it.
  bool pressOnUI_ = false;

  // The scene being built in slices.
  struct Building {
    std::string name;
    int index = -1;
    std::unique_ptr<StagedLoad> load;    // while it is being built
    std::unique_ptr<LoadResult> result;  // once it is built
    bool picturesMade = false;
    int picturesWaited = 0;  // frames the asked-for scene has waited for its pictures
  };
  static constexpr int kMaxPictureWait = 30;
  std::unique_ptr<Building> building_;

  // Fallbacks for services that must always be present.
  std::unique_ptr<ISettings> ownSettings_;
  std::unique_ptr<ILog> ownLog_;
  std::unique_ptr<IRandom> ownRandom_;
};

}  // namespace sb
