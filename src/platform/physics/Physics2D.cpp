/*
 * Finds overlapping 2D colliders once a frame and reports the changes as trigger callbacks. Step
 * snapshots the live colliders into live_, sorts them into grid cells, and lets TestPair put
 * overlapping pairs into next_. Comparing that sorted list with last frame's contacts_ gives the
 * contacts that ended and began. The point and ray queries use neither grid nor snapshot, but read
 * the objects' current transforms. all_ holds plain pointers, so Forget has to run before a
 * destroyed collider's memory goes.
 */
#include "platform/physics/Physics2D.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/object/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

bool Collider2D::Overlaps(const Collider2D& other) const {
  // A circle on either side takes over the test, since it knows its true shape; two boxes compare
  // only their axis-aligned bounds.
  if (auto* c = other.AsCircle()) return c->Overlaps(*this);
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
  float c = z == 0 ? 1.0f : std::fabs(std::cos(z)), sn = z == 0 ? 0.0f : std::fabs(std::sin(z));
  // Half extents 1 and 0.5 turned by 90 degrees become about 0.5 and 1; at 45 degrees both are
  // about 1.06.
  Vec2 h{half.x * c + half.y * sn, half.x * sn + half.y * c};
  Vec3 center = o.TransformPoint({offset.x, offset.y, 0});
  return {{center.x - h.x, center.y - h.y}, {center.x + h.x, center.y + h.y}};
}

Vec2 CircleCollider2D::worldCenter() const {
  return gameObject().TransformPoint({offset.x, offset.y, 0}).xy();
}

float CircleCollider2D::worldRadius() const {
  Vec3 s = gameObject().lossyScale();
  // A circle stays a circle under uneven scale by taking the larger axis: radius 0.5 at scale (2,
  // -3) gives 1.5.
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
  if (auto* o = other.AsCircle()) {
    Vec2 d = c - o->worldCenter();
    float rr = r + o->worldRadius();
    return d.x * d.x + d.y * d.y <= rr * rr;
  }
  Rect b = other.bounds();
  // The point of the rectangle nearest the centre. A centre inside clamps to itself, so the
  // distance is 0 and the test passes.
  float nx = std::clamp(c.x, b.min.x, b.max.x), ny = std::clamp(c.y, b.min.y, b.max.y);
  float dx = c.x - nx, dy = c.y - ny;
  return dx * dx + dy * dy <= r * r;
}

void Physics2D::Register(Collider2D& c) {
  // Ids start at 1, so 0 means not registered yet, and a collider keeps its id if registered
  // again. Step orders contacts by these ids.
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
  // A collider without a sprite sorts as if it had one on the "Default" layer with order 0.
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
    // The & 31 keeps the shift within the mask's 32 bits, so layer 33 tests the same bit as layer
    // 1.
    if (!(layerMask & (1u << (c->gameObject().layer & 31)))) continue;
    if (c->OverlapPoint(p)) out.push_back(c);
  }
  // Topmost first. Being stable, the sort leaves full ties in registration order, so OverlapPoint
  // picks the same one each time.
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
    // The ray runs almost parallel to the plane, and dividing by this would blow up. The sign is
    // not checked, so both faces can be hit.
    if (std::fabs(denom) < 1e-6f) return;
    Vec3 d = p0 - ray.origin;
    float t = (n.x * d.x + n.y * d.y + n.z * d.z) / denom;
    // The plane lies behind the ray's origin.
    if (t < 0) return;
    Vec3 hit = ray.origin + ray.direction * t;
    Vec3 local = o.InverseTransformPoint(hit);
    // Local coordinates are centred, so 0.5 moves the origin to the corner: with size.x 4, a local
    // x of 1 gives u = 0.75.
    float u = local.x / mc->size.x + 0.5f, v = local.y / mc->size.y + 0.5f;
    if (u < 0 || u > 1 || v < 0 || v > 1) return;
    // t counts lengths of ray.direction, so distance is in world units only when the direction has
    // unit length.
    if (!best || t < best->distance) best = RaycastHit{Handle<MeshCollider>(mc), hit, {u, v}, t};
  });
  return best;
}

namespace {
// The nearest Rigidbody2D on the object or above it, found by exact type (the class is final).
bool HasBodyInParents(const GameObject& o) {
  for (const GameObject* p = &o; p; p = p->parent())
    for (auto& c : p->components()) {
      // An exact typeid match is enough because Rigidbody2D is final. The search climbs, so a body
      // on a parent makes its children's colliders movers too.
      const Component& comp = *c;  // typeid of a plain reference reads no side effects into it
      if (typeid(comp) == typeid(Rigidbody2D) && !comp.destroyed()) return true;
    }
  return false;
}

bool CircleHitsRect(Vec2 c, float r, const Rect& b) {
  float nx = std::clamp(c.x, b.min.x, b.max.x), ny = std::clamp(c.y, b.min.y, b.max.y);
  float dx = c.x - nx, dy = c.y - ny;
  return dx * dx + dy * dy <= r * r;
}

// A collider covering more cells than this along either axis goes to wide_, which caps the cells
// one entry can fill at 16 by 16.
constexpr int32_t kMaxCellsAcross = 16;
constexpr float kCellLimit = 1.0e9f;

// `perCell` is one over the cell's size. Four of these a collider every frame: a multiply and a
// rounding down by hand, where a division and the library's floor cost a call each.
int32_t CellOf(float v, float perCell) {
  // Clamping keeps the value inside int32_t range, where converting a larger float would be
  // undefined.
  const float q = std::clamp(v * perCell, -kCellLimit, kCellLimit);
  const int32_t i = static_cast<int32_t>(q);  // towards zero
  // The cast rounds -1.5 to -1, which is above it, so 1 is taken off to give -2; an exact -2
  // stays.
  return i - (q < static_cast<float>(i) ? 1 : 0);
}
}  // namespace

// The same answers as Collider2D::Overlaps, from the bounds and circles worked out once a frame.
bool Physics2D::EntriesOverlap(const Entry& a, const Entry& b) {
  // A cheap reject before the circle arithmetic; for two boxes it is the whole test.
  if (!a.r.Intersects(b.r)) return false;
  if (a.circle && b.circle) {
    Vec2 d = a.center - b.center;
    float rr = a.radius + b.radius;
    return d.x * d.x + d.y * d.y <= rr * rr;
  }
  if (a.circle) return CircleHitsRect(a.center, a.radius, b.r);
  if (b.circle) return CircleHitsRect(b.center, b.radius, a.r);
  return true;
}

void Physics2D::TestPair(const Entry& a, const Entry& b) {
  // The filters run before the geometry: a pair needs a mover, a trigger and two different
  // objects.
  if (!a.mover && !b.mover) return;
  if (!a.c->isTrigger && !b.c->isTrigger) return;
  if (&a.c->gameObject() == &b.c->gameObject()) return;
  if (!EntriesOverlap(a, b)) return;
  Collider2D *x = a.c, *y = b.c;
  // Lower id first, so a pair has the same key whichever way round the grid found it. Matching
  // against last frame depends on this.
  if (x->id_ > y->id_) std::swap(x, y);
  next_.push_back({Handle<Collider2D>(x), Handle<Collider2D>(y), x->id_, y->id_});
}

void Physics2D::AddToCell(uint64_t key, uint32_t entry) {
  // Masking stands in for a remainder because Step sizes the table to powers of two.
  size_t mask = slotHead_.size() - 1;
  // Fibonacci hashing: the top bits of the product mix both coordinates.
  uint64_t h = (key ^ (key >> 29)) * 0x9E3779B97F4A7C15ull;
  size_t slot = static_cast<size_t>(h >> 40) & mask;
  while (slotHead_[slot] >= 0 && slotKey_[slot] != key) slot = (slot + 1) & mask;
  if (slotHead_[slot] < 0) {
    slotKey_[slot] = key;
    usedSlots_.push_back(static_cast<uint32_t>(slot));
  }
  nodeEntry_.push_back(entry);
  // The new node goes in front of the cell's list and points at the old head, or at -1 when the
  // cell was empty, which ends the list.
  nodeNext_.push_back(slotHead_[slot]);
  slotHead_[slot] = static_cast<int32_t>(nodeEntry_.size() - 1);
}

void Physics2D::Step() {
  live_.clear();
  float extent = 0;
  int finite = 0;
  for (Collider2D* c : all_) {
    if (c->destroyed_ || !c->isActiveAndEnabled()) continue;
    Entry e{};
    e.c = c;
    // Worked out once per collider here, as it climbs the parents and would be costly for every
    // pair.
    e.mover = HasBodyInParents(c->gameObject());
    if (const CircleCollider2D* circle = c->AsCircle()) {
      e.circle = true;
      e.center = circle->worldCenter();
      e.radius = circle->worldRadius();
      e.r = {{e.center.x - e.radius, e.center.y - e.radius},
             {e.center.x + e.radius, e.center.y + e.radius}};
    } else {
      e.r = c->bounds();
    }
    float w = e.r.max.x - e.r.min.x, h = e.r.max.y - e.r.min.y;
    // Bounds that are not finite stay out of the average, where a single one would spoil the cell
    // size for all.
    if (std::isfinite(w) && std::isfinite(h) && std::isfinite(e.r.min.x) &&
        std::isfinite(e.r.min.y)) {
      extent += std::max(w, h);
      ++finite;
    }
    live_.push_back(e);
  }
  next_.clear();
  // Cells the size of an average collider: each collider covers a few of them.
  float cell = finite > 0 ? extent / static_cast<float>(finite) : 1.0f;
  // Written as a negation so that NaN also falls back to 1, along with tiny sizes from point-like
  // colliders.
  if (!(cell > 1e-4f)) cell = 1.0f;
  const float perCell = 1.0f / cell;
  wide_.clear();
  nodeEntry_.clear();
  nodeNext_.clear();
  // Clears just the slots filled last frame, not the whole table; this has to happen before
  // usedSlots_ is emptied.
  for (uint32_t slot : usedSlots_) slotHead_[slot] = -1;
  usedSlots_.clear();
  // Room for every collider covering four cells at under half load.
  size_t want = 16;
  while (want < live_.size() * 8) want *= 2;
  if (slotHead_.size() < want) {
    slotHead_.assign(want, -1);
    slotKey_.assign(want, 0);
  }
  for (uint32_t i = 0; i < live_.size(); ++i) {
    Entry& e = live_[i];
    bool ok = std::isfinite(e.r.min.x) && std::isfinite(e.r.min.y) && std::isfinite(e.r.max.x) &&
              std::isfinite(e.r.max.y);
    if (ok) {
      e.cx0 = CellOf(e.r.min.x, perCell);
      e.cy0 = CellOf(e.r.min.y, perCell);
      e.cx1 = CellOf(e.r.max.x, perCell);
      e.cy1 = CellOf(e.r.max.y, perCell);
    }
    if (!ok || int64_t(e.cx1) - e.cx0 >= kMaxCellsAcross ||
        int64_t(e.cy1) - e.cy0 >= kMaxCellsAcross) {
      e.wide = true;
      wide_.push_back(i);
      continue;
    }
    // x goes in the key's upper half and y in the lower. Passing through uint32_t stops a negative
    // y from spreading its sign bits over x.
    for (int32_t x = e.cx0; x <= e.cx1; ++x)
      for (int32_t y = e.cy0; y <= e.cy1; ++y)
        AddToCell((uint64_t(uint32_t(x)) << 32) | uint32_t(y), i);
  }
  for (uint32_t slot : usedSlots_) {
    uint64_t key = slotKey_[slot];
    int32_t cx = int32_t(uint32_t(key >> 32)), cy = int32_t(uint32_t(key));
    // m starts after n in the list, so each pair in a cell comes up once. Entries over columns 1
    // to 3 and 2 to 5 in one row share columns 2 and 3, and only column 2 tests them.
    for (int32_t n = slotHead_[slot]; n >= 0; n = nodeNext_[size_t(n)])
      for (int32_t m = nodeNext_[size_t(n)]; m >= 0; m = nodeNext_[size_t(m)]) {
        const Entry& p = live_[nodeEntry_[size_t(n)]];
        const Entry& q = live_[nodeEntry_[size_t(m)]];
        // A pair sharing several cells is tested only in the first cell they share.
        if (cx != std::max(p.cx0, q.cx0) || cy != std::max(p.cy0, q.cy0)) continue;
        TestPair(p, q);
      }
  }
  // Colliders too wide for the grid meet every other collider directly.
  for (size_t k = 0; k < wide_.size(); ++k) {
    const Entry& a = live_[wide_[k]];
    for (uint32_t j = 0; j < live_.size(); ++j) {
      // With wide entries 3 and 7, the pair is tested when 3 is the outer one and skipped when 7
      // is.
      if (j == wide_[k] || (live_[j].wide && j < wide_[k])) continue;  // tested from there
      TestPair(a, live_[j]);
    }
  }
  // Orders by the lower id, then the higher. contacts_ is already in this order, being an earlier
  // next_.
  auto key = [](const Contact& k) { return (uint64_t(k.ida) << 32) | k.idb; };
  std::sort(next_.begin(), next_.end(),
            [&](const Contact& p, const Contact& q) { return key(p) < key(q); });
  // Contacts that ended, then contacts that began; callbacks may change the world, so they run
  // after the new list is in place, through handles.
  std::vector<Contact> ended, began;
  size_t i = 0, j = 0;
  // Merges the two sorted lists. Old 1-2, 1-5 against new 1-5, 2-3: 1-2 ended, 1-5 goes on without
  // a callback, 2-3 began.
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
    // Walks by index and reads the size each time, since a callback may add components and move
    // the vector's storage.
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
      // The handles are asked again because the first delivery ran callbacks that may have changed
      // what they refer to.
      if (k.a && k.b) deliver(b, a, false);
    }
  }
  for (auto& k : began) {
    Collider2D *a = k.a.Get(), *b = k.b.Get();
    if (!a || !b) continue;
    deliver(a, b, true);
    // Stricter than for exits: if the first side's callback disabled or hid either collider, the
    // second side is not told of the contact beginning.
    if (k.a && k.b && a->isActiveAndEnabled() && b->isActiveAndEnabled()) deliver(b, a, true);
  }
}

}  // namespace sb
