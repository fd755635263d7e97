#pragma once
// Module object: scene objects, components, handles, events and timed sequences. Headers include
// math only; the sources reach data/Registry.h and scene/World.h for cloning and messages.
//
// A scene object: name, tag, layer, shown state, transform, children and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class World;
struct DeferredContent;  // what the scene loader keeps of a prefab instance built on demand

class GameObject : public Trackable {
 public:
  GameObject(World& world, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject() override;

  World& world() const { return *world_; }
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;

  // Shown state.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  void SetActive(bool on);

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* GetChild(size_t i) const {
    return i < children_.size() ? children_[i].get() : nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // Moves this object under `parent` (nullptr: the scene root), keeping its world placement when
  // asked. Not allowed to create a cycle.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  // Path of child names ("Panel/Button"); nullptr when absent.
  GameObject* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int i);
  std::string Path() const;  // from the scene root, "/"-separated

  // Transform. Rotation is Euler angles in degrees.
  Vec3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vec3 e) { localEuler_ = e; }
  Vec3 localScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Vec3 position() const;
  void SetPosition(Vec3 p);
  Quat rotation() const;
  Vec3 eulerAngles() const { return rotation().ToEuler(); }
  void SetEulerAngles(Vec3 e);
  Vec3 lossyScale() const;
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), &typeid(T));
    return ref;
  }
  Component& AddComponent(std::unique_ptr<Component> c, const std::type_info* type);
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) return t;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeHidden = false) const;
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  Component* GetComponentByName(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool CompareTag(std::string_view t) const { return tag == t; }
  bool destroyPending() const { return destroyPending_; }
  // Template objects (prefabs held by the scene) never run; their copies do.
  bool isTemplate() const { return template_; }
  void MarkTemplate(bool t) { template_ = t; }
  // A prefab instance the scene file marked "deferred": loaded as an empty shell (name, shown
  // state, transform) whose components and children World::BuildDeferred makes when asked.
  bool contentDeferred() const { return deferred_ != nullptr; }

 private:
  friend class World;
  friend class Component;
  friend class SceneLoader;
  friend class SceneBuilder;
  void Attach(std::unique_ptr<Component> c, const std::type_info* type);
  void Activate();    // deliver Awake/OnEnable to a subtree that has just become active
  void Deactivate();  // deliver OnDisable and stop sequences in a subtree that became inactive

  World* world_;
  GameObject* parent_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Vec3 localPosition_{};
  Vec3 localEuler_{};
  Vec3 localScale_{1, 1, 1};
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  bool template_ = false;
  bool keepAcrossLoads_ = false;
  std::shared_ptr<const DeferredContent> deferred_;
};

template <class T>
T* Component::GetComponent() const {
  return object_->GetComponent<T>();
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeHidden) const {
  if (!includeHidden && !activeInHierarchy()) return nullptr;
  if (auto* t = GetComponent<T>()) return t;
  for (auto& c : children_)
    if (auto* t = c->GetComponentInChildren<T>(includeHidden)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeHidden) const {
  std::vector<T*> out;
  auto walk = [&](auto& self, const GameObject& o) -> void {
    if (!includeHidden && !o.activeInHierarchy()) return;
    for (auto& c : o.components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) out.push_back(t);
    for (auto& ch : o.children_) self(self, *ch);
  };
  walk(walk, *this);
  return out;
}

}  // namespace sb
