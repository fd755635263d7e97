#pragma once
// Base class of every behaviour attached to a scene object.
//
// Lifecycle, in the order the world calls it (one place for all of it):
//   Awake()      once, when the object is first shown in its hierarchy (at creation for objects
//                that start shown; later for objects that start hidden). Called even when the
//                component itself is disabled.
//   OnEnable()   after Awake, and whenever component and object both become active again.
//   Start()      once, at the start of the first frame in which component and object are both
//                active, before that frame's first Update. A component authored disabled gets
//                it in the frame after it is first enabled.
//   Per frame: in the phases World.h lists (the one place they are written down), with
//                OnMouseDrag every held frame and OnMouseUp to the object that got the press.
//   OnDisable()  when component or object stops being active, and before OnDestroy.
//   OnDestroy()  at the end of the frame in which Destroy was asked for (only if Awake ran).
// Hiding an object stops the timed sequences of all its components; disabling a component does
// not (it only stops Update and the pointer/trigger calls).
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"

namespace sb {

class GameObject;
class World;
class Collider2D;
struct TypeInfo;

class Component : public Trackable {
 public:
  Component() = default;
  // Copies carry the authored state (fields, enabled flag), never the runtime state.
  Component(const Component& o) : Trackable(o), enabled_(o.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override;

  GameObject& gameObject() const { return *object_; }
  World& world() const;
  const TypeInfo* type() const { return type_; }
  std::string_view TypeName() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool destroyed() const { return destroyed_; }

  template <class T>
  T* GetComponent() const;

  // Timed sequences.
  void StartCoroutine(Sequence s);
  void StopAllCoroutines();
  size_t RunningSequences() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}
  // After a scene load has finished (the new scene's objects have had Awake and OnEnable).
  virtual void OnSceneLoaded() {}

 private:
  friend class GameObject;
  friend class World;
  friend class Physics2D;
  friend class SceneBuilder;
  void TickSequences();
  void CollectFinishedSequences();

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableDelivered_ = false;  // OnEnable sent and OnDisable not yet
  bool destroyed_ = false;
  int resuming_ = 0;
  std::vector<Sequence> sequences_;
};

}  // namespace sb
