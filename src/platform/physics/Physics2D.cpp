#include "platform/physics/Physics2D.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

bool Collider2D::Overlaps(const Collider2D& other) const {
  if (auto* c = dynamic_cast<const CircleCollider2D*>(&other)) return c->Overlaps(*this);
  return bounds().Intersects(other.bounds());
}

bool Collider2D::IsTouching(const Collider2D& other) const {
  return isActiveAndEnabled() && other.isActiveAndEnabled() && Overlaps(other);
}

Rect BoxCollider2D::bounds() const {
  const GameObject& o = gameObject();
  Vec3 s = o.lossyScale();
  Vec2 half{std::fabs(size.x * s.x) * 0.5f, std::fabs(size.y * s.y) * 0.5f};
  // Rotation about z widens the box to the rotated rectangle's bounds.
  float z = o.eulerAngles().z * kDeg2Rad;
  float c = std::fabs(std::cos(z)), sn = std::fabs(std::sin(z));
  Vec2 h{half.x * c + half.y * sn, half.x * sn + half.y * c};
  Vec3 center = o.TransformPoint({offset.x, offset.y, 0});
  return {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y + h.y}};
}

Vec2 CircleCollider2D::worldCenter() const {
  return gameObject().TransformPoint({offset.x, offset.y, 0}).xy();
}

float CircleCollider2D::worldRadius() const {
  Vec3 s = gameObject().lossyScale();
  return radius * std::max(std::fabs(s.x), std::fabs(s.y));
}

Rect CircleCollider2D::bounds() const {
  Vec2 c = worldCenter();
  float r = worldRadius();
  return {{c.x - r, c.y - r}, {c.x + r, c.y + r}};
}

bool CircleCollider2D::OverlapPoint(Vec2 p) const {
  Vec2 d = p - worldCenter();
  float r = worldRadius();
  return d.x * d.x + d.y * d.y <= r * r;
}

bool CircleCollider2D::Overlaps(const Collider2D& other) const {
  Vec2 c = worldCenter();
  float r = worldRadius();
  if (auto* o = dynamic_cast<const CircleCollider2D*>(&other)) {
    Vec2 d = c - o->worldCenter();
    float rr = r + o->worldRadius();
    return d.x * d.x + d.y * d.y <= rr * rr;
  }
  Rect b = other.bounds();
  float nx = std::clamp(c.x, b.min.x, b.max.x), ny = std::clamp(c.y, b.min.y, b.max.y);
  float dx = c.x - nx, dy = c.y - ny;
  return dx * dx + dy * dy <= r * r;
}

void Physics2D::Register(Collider2D& c) {
  if (c.id_ == 0) c.id_ = nextId_++;
  all_.push_back(&c);
}

void Physics2D::Forget() {
  std::erase_if(all_, [](Collider2D* c) { return c->destroyed_; });
  std::erase_if(contacts_, [](const Contact& k) {
    return !k.a || !k.b || k.a->destroyed_ || k.b->destroyed_;
  });
}

namespace {
struct Order {
  int layer, order;
  float z;
};
Order SortKey(const Collider2D& c) {
  if (auto* s = c.gameObject().GetComponent<SpriteRenderer>())
    return {SortingLayerIndex(s->sortingLayerName), s->sortingOrder, c.gameObject().position().z};
  return {SortingLayerIndex("Default"), 0, c.gameObject().position().z};
}
bool Above(const Order& a, const Order& b) {
  if (a.layer != b.layer) return a.layer > b.layer;
  if (a.order != b.order) return a.order > b.order;
  return a.z < b.z;  // nearer the camera (which looks down +z from -10)
}
}  // namespace

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vec2 p, uint32_t layerMask) const {
  std::vector<Collider2D*> out;
  for (Collider2D* c : all_) {
    if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
    if (!(layerMask & (1u << (c->gameObject().layer & 31)))) continue;
    if (c->OverlapPoint(p)) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(),
                   [](Collider2D* a, Collider2D* b) { return Above(SortKey(*a), SortKey(*b)); });
  return out;
}

Collider2D* Physics2D::OverlapPoint(Vec2 p, uint32_t layerMask) const {
  auto all = OverlapPointAll(p, layerMask);
  return all.empty() ? nullptr : all.front();
}

std::optional<RaycastHit> Physics2D::Raycast(const Ray& ray, uint32_t layerMask) const {
  std::optional<RaycastHit> best;
  world_.ForEachObject([&](GameObject& o) {
    if (!o.activeInHierarchy() || !(layerMask & (1u << (o.layer & 31)))) return;
    auto* mc = o.GetComponent<MeshCollider>();
    if (!mc || !mc->enabled()) return;
    // The rectangle's plane: through the object's position, normal along its local z.
    Quat q = o.rotation();
    Vec3 n = q.Rotate({0, 0, 1});
    Vec3 p0 = o.position();
    float denom = n.x * ray.direction.x + n.y * ray.direction.y + n.z * ray.direction.z;
    if (std::fabs(denom) < 1e-6f) return;
    Vec3 d = p0 - ray.origin;
    float t = (n.x * d.x + n.y * d.y + n.z * d.z) / denom;
    if (t < 0) return;
    Vec3 hit = ray.origin + ray.direction * t;
    Vec3 local = o.InverseTransformPoint(hit);
    float u = local.x / mc->size.x + 0.5f, v = local.y / mc->size.y + 0.5f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return;
    if (!best || t < best->distance) best = RaycastHit{Handle<MeshCollider>(mc), hit, {u, v}, t};
  });
  return best;
}

void Physics2D::Step() {
  live_.clear();
  for (Collider2D* c : all_) {
    if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
    bool mover = c->gameObject().GetComponentInParent<Rigidbody2D>() != nullptr;
    live_.push_back({c, c->bounds(), mover});
  }
  // Sweep along x: only pairs whose x-ranges overlap are tested.
  std::sort(live_.begin(), live_.end(),
            [](const Entry& a, const Entry& b) { return a.r.min.x < b.r.min.x; });
  next_.clear();
  for (size_t i = 0; i < live_.size(); ++i) {
    const Entry& a = live_[i];
    for (size_t j = i + 1; j < live_.size() && live_[j].r.min.x <= a.r.max.x; ++j) {
      const Entry& b = live_[j];
      if (!a.mover && !b.mover) continue;
      if (!a.c->isTrigger && !b.c->isTrigger) continue;
      if (&a.c->gameObject() == &b.c->gameObject()) continue;
      if (!a.r.Intersects(b.r) || !a.c->Overlaps(*b.c)) continue;
      Collider2D *x = a.c, *y = b.c;
      if (x->id_ > y->id_) std::swap(x, y);
      next_.push_back({Handle<Collider2D>(x), Handle<Collider2D>(y), x->id_, y->id_});
    }
  }
  auto key = [](const Contact& k) { return (uint64_t(k.ida) << 32) | k.idb; };
  std::sort(next_.begin(), next_.end(),
            [&](const Contact& p, const Contact& q) { return key(p) < key(q); });
  // Contacts that ended, then contacts that began; callbacks may change the world, so they run
  // after the new list is in place, through handles.
  std::vector<Contact> ended, began;
  size_t i = 0, j = 0;
  while (i < contacts_.size() || j < next_.size()) {
    if (j == next_.size() || (i < contacts_.size() && key(contacts_[i]) < key(next_[j]))) {
      ended.push_back(contacts_[i++]);
    } else if (i == contacts_.size() || key(next_[j]) < key(contacts_[i])) {
      began.push_back(next_[j++]);
    } else {
      ++i;
      ++j;
    }
  }
  std::swap(contacts_, next_);
  auto deliver = [](Collider2D* self, Collider2D* other, bool enter) {
    GameObject& o = self->gameObject();
    for (size_t k = 0; k < o.components().size(); ++k) {
      Component* c = o.components()[k].get();
      if (!c->isActiveAndEnabled()) continue;
      if (enter)
        c->OnTriggerEnter2D(*other);
      else
        c->OnTriggerExit2D(*other);
    }
  };
  for (auto& k : ended) {
    Collider2D *a = k.a.Get(), *b = k.b.Get();
    if (a && b) {
      deliver(a, b, false);
      if (k.a && k.b) deliver(b, a, false);
    }
  }
  for (auto& k : began) {
    Collider2D *a = k.a.Get(), *b = k.b.Get();
    if (!a || !b) continue;
    deliver(a, b, true);
    if (k.a && k.b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) deliver(b, a, true);
  }
}

}  // namespace sb
