/*
 * Keeps scene objects in an owning tree: a parent's children_ or the world's roots_ owns the
 * object, and parent_ is a plain back pointer. Shown state and world placement are not cached but
 * worked out by walking up parent_ on every call. SetActive, SetParent and Attach decide whether a
 * change makes components live or dormant. Activate and Deactivate then carry the callbacks
 * through the subtree, using flags on the components so that none is repeated. These paths deliver
 * nothing inside a template's subtree.
 */
#include "platform/object/GameObject.h"

#include <algorithm>

#include "platform/data/Registry.h"
#include "platform/scene/World.h"

namespace sb {

GameObject::GameObject(World& world, std::string n) : name(std::move(n)), world_(&world) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

static bool InTemplate(const GameObject* o) {
  for (; o; o = o->parent())
    if (o->isTemplate()) return true;
  return false;
}

void GameObject::SetActive(bool on) {
  if (activeSelf_ == on) return;
  // Under a hidden parent only the flag changes; Activate reads it when that parent is shown.
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  // Set before Activate, which returns at once while activeSelf_ is false.
  activeSelf_ = on;
  if (!parentActive || InTemplate(this)) return;
  if (on)
    Activate();
  else
    Deactivate();
}

void GameObject::Activate() {
  if (!activeSelf_ || destroyPending_) return;
  // Components of this object first (Awake then OnEnable each), then the children.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->awoken_) {
      // Marked before the call, so an Awake that hides and shows this object again does not cause
      // a second Awake.
      c->awoken_ = true;
      c->Awake();
      if (!activeSelf_ || !activeInHierarchy()) return;  // Awake hid us
    }
    if (c->enabled_ && !c->enableDelivered_) {
      c->enableDelivered_ = true;
      c->OnEnable();
      if (!activeInHierarchy()) return;
    }
    if (c->enabled_ && !c->started_) world_->RequestStart(*c);
  }
  // A child with activeSelf_ false returns from its own first check, which leaves its whole
  // subtree dormant.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Activate();
}

void GameObject::Deactivate() {
  for (size_t i = 0; i < children_.size(); ++i)
    if (children_[i]->activeSelf_) children_[i]->Deactivate();
  for (auto& c : components_) {
    c->StopAllCoroutines();
    // OnDisable goes only to components that had OnEnable, so one that was disabled all along
    // hears nothing.
    if (c->enableDelivered_) {
      c->enableDelivered_ = false;
      c->OnDisable();
    }
  }
}

void GameObject::SetParent(GameObject* p, bool worldPositionStays) {
  if (p == parent_) return;
  for (GameObject* q = p; q; q = q->parent_)
    if (q == this) return;  // would make a cycle
  // Read while the old parent chain is still in place; once parent_ changes these would give
  // different answers.
  Vec3 wp = position();
  Quat wr = rotation();
  Vec3 ws = lossyScale();
  bool wasActive = activeInHierarchy();
  // Holds ownership across the move: erasing the list entry while it still owned the object would
  // delete it.
  std::unique_ptr<GameObject> self;
  if (parent_) {
    auto& sib = parent_->children_;
    auto it = std::find_if(sib.begin(), sib.end(), [this](auto& c) { return c.get() == this; });
    self = std::move(*it);
    sib.erase(it);
  } else {
    self = world_->DetachRoot(this);
  }
  parent_ = p;
  if (p)
    p->children_.push_back(std::move(self));
  else
    world_->roots_.push_back(std::move(self));
  if (worldPositionStays) {
    SetPosition(wp);
    Quat pr = p ? p->rotation() : Quat{};
    localEuler_ = (pr.Inverse() * wr).ToEuler();
    // A world scale of 6 under a parent scale of 2 becomes a local 3; a zero parent axis keeps the
    // world value.
    Vec3 ps = p ? p->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b == 0 ? a : a / b; };
    localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
  }
  bool nowActive = activeInHierarchy();
  if (InTemplate(this)) return;
  if (!wasActive && nowActive) Activate();
  if (wasActive && !nowActive) Deactivate();
}

// "Panel/Button" looks for "Panel" among the children, then "Button" among that one's children.
// The first match at each level wins, with no going back to a twin. An empty path returns this
// object.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name == part && !c->destroyPending_) {
        next = c.get();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(cur);
}

int GameObject::SiblingIndex() const {
  const auto& sib = parent_ ? parent_->children_ : world_->roots_;
  for (size_t i = 0; i < sib.size(); ++i)
    if (sib[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int i) {
  auto& sib = parent_ ? parent_->children_ : world_->roots_;
  int cur = SiblingIndex();
  if (cur < 0) return;
  auto self = std::move(sib[static_cast<size_t>(cur)]);
  sib.erase(sib.begin() + cur);
  // The index counts places after removal: moving A to 2 in A, B, C leaves B, C and then gives B,
  // C, A.
  i = std::clamp(i, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + i, std::move(self));
}

std::string GameObject::Path() const {
  if (!parent_) return name;
  return parent_->Path() + "/" + name;
}

Quat GameObject::rotation() const {
  Quat q = Quat::FromEuler(localEuler_);
  return parent_ ? parent_->rotation() * q : q;
}

Vec3 GameObject::lossyScale() const {
  return parent_ ? Scale(parent_->lossyScale(), localScale_) : localScale_;
}

Vec3 GameObject::TransformPoint(Vec3 local) const {
  // Most objects are not turned; every collider asks this once a frame.
  const Vec3 scaled = Scale(local, localScale_);
  const bool turned = localEuler_.x != 0 || localEuler_.y != 0 || localEuler_.z != 0;
  Vec3 p = (turned ? Quat::FromEuler(localEuler_).Rotate(scaled) : scaled) + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes TransformPoint from the root down: shift, turn, then scale. An axis with zero scale has
// no inverse and yields 0.
Vec3 GameObject::InverseTransformPoint(Vec3 world) const {
  Vec3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vec3 r = Quat::FromEuler(localEuler_).Inverse().Rotate(p - localPosition_);
  auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {div(r.x, localScale_.x), div(r.y, localScale_.y), div(r.z, localScale_.z)};
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::SetPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
}

void GameObject::SetEulerAngles(Vec3 e) {
  Quat want = Quat::FromEuler(e);
  Quat pr = parent_ ? parent_->rotation() : Quat{};
  // A root keeps the given angles exactly, without a trip through a quaternion.
  localEuler_ = parent_ ? (pr.Inverse() * want).ToEuler() : e;
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c, const std::type_info* type) {
  Component& ref = *c;
  Attach(std::move(c), type);
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> c, const std::type_info* type) {
  Component* raw = c.get();
  // object_ and type_ must be set before the world or Awake sees the component.
  raw->object_ = this;
  if (!raw->type_)
    raw->type_ =
        Registry::Get().Find(type ? std::type_index(*type) : std::type_index(typeid(*raw)));
  components_.push_back(std::move(c));
  world_->OnComponentAttached(*raw);
  // Otherwise the component is only stored, with awoken_ still false, so that a later Activate can
  // deliver Awake.
  if (activeInHierarchy() && !InTemplate(this) && !world_->loading_) {
    raw->awoken_ = true;
    raw->Awake();
    // Awake may have disabled, hidden or destroyed the component, so its state is read again.
    if (raw->enabled_ && activeInHierarchy() && !raw->destroyed_) {
      raw->enableDelivered_ = true;
      raw->OnEnable();
    }
    if (raw->enabled_) world_->RequestStart(*raw);
  }
}

Component* GameObject::GetComponentByName(std::string_view typeName) const {
  for (auto& c : components_) {
    if (c->destroyed_) continue;
    // Walking the base chain lets the name of a base type find a derived component.
    for (const TypeInfo* t = c->type_; t; t = t->base)
      if (t->name == typeName) return c.get();
  }
  return nullptr;
}

}  // namespace sb
