#pragma once
// Module physics: 2D colliders, bodies, trigger contacts and ray casts. Headers include math and
// object; the source reads SpriteRenderer sorting to order hits.
//
// 2D trigger physics: colliders, bodies, contacts and queries.
//
// A contact starts when two enabled colliders on shown objects first overlap, at least one is a
// trigger and at least one belongs to an object with a Rigidbody2D. Both sides get
// OnTriggerEnter2D once per overlap; the overlap ending (or a collider being disabled, hidden or
// destroyed) sends OnTriggerExit2D to the sides still alive.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class CircleCollider2D;

class Collider2D : public Component {
 public:
  bool isTrigger = true;
  Vec2 offset{};
  // World-space axis-aligned bounds.
  virtual Rect bounds() const = 0;
  virtual bool OverlapPoint(Vec2 p) const = 0;
  virtual bool Overlaps(const Collider2D& other) const;
  bool IsTouching(const Collider2D& other) const;
  uint32_t id() const { return id_; }
  // The circle this collider is, if it is one (cheaper than a dynamic_cast in the contact pass).
  virtual const CircleCollider2D* AsCircle() const { return nullptr; }

 private:
  friend class Physics2D;
  uint32_t id_ = 0;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size{1, 1};
  Rect bounds() const override;
  bool OverlapPoint(Vec2 p) const override { return bounds().Contains(p); }
};

class CircleCollider2D : public Collider2D {
 public:
  float radius = 0.5f;
  Rect bounds() const override;
  bool OverlapPoint(Vec2 p) const override;
  bool Overlaps(const Collider2D& other) const override;
  const CircleCollider2D* AsCircle() const override { return this; }
  Vec2 worldCenter() const;
  float worldRadius() const;
};

// Marks an object that moves; kinematic, no forces. Final: the contact pass finds it by its exact
// type.
class Rigidbody2D final : public Component {
 public:
  bool isKinematic = true;
  float gravityScale = 0;
};

// A flat rectangle in its object's XY plane that a 3D ray can hit; returns the texture coordinate.
class MeshCollider : public Component {
 public:
  Vec2 size{1, 1};  // local units, centred on the object
};

struct RaycastHit {
  Handle<MeshCollider> collider;
  Vec3 point;
  Vec2 textureCoord;  // 0..1 across the rectangle, origin bottom-left
  float distance = 0;
};

class World;

class Physics2D {
 public:
  explicit Physics2D(World& w) : world_(w) {}
  // The topmost collider (by sprite sorting, then nearest z) under a world point.
  Collider2D* OverlapPoint(Vec2 p, uint32_t layerMask = ~0u) const;
  std::vector<Collider2D*> OverlapPointAll(Vec2 p, uint32_t layerMask = ~0u) const;
  // A 3D ray against mesh colliders on the layers of `layerMask` (bit per layer).
  std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layerMask = 1) const;

  // Runs the contact pass; called by the world once per frame.
  void Step();
  size_t activeContacts() const { return contacts_.size(); }

 private:
  friend class World;
  void Register(Collider2D& c);
  void Forget();  // drops destroyed colliders (called before their memory goes)
  World& world_;
  struct Contact {
    Handle<Collider2D> a, b;
    uint32_t ida, idb;  // ida < idb
  };
  std::vector<Contact> contacts_;
  std::vector<Contact> next_;
  std::vector<Collider2D*> all_;
  // A collider as this frame's contact pass sees it: its world bounds (and circle) worked out once.
  struct Entry {
    Collider2D* c;
    Rect r;
    Vec2 center;
    float radius;
    bool mover, circle, wide;
    int32_t cx0, cy0, cx1, cy1;  // the grid cells its bounds cover
  };
  static bool EntriesOverlap(const Entry& a, const Entry& b);
  void TestPair(const Entry& a, const Entry& b);
  std::vector<Entry> live_;
  // Broad phase: a uniform grid sized to the colliders, kept in an open-addressed table of cells,
  // each the head of a list of the entries covering it; colliders that share a column or a row
  // cost no more than spread-out ones. The vectors keep their memory from frame to frame.
  void AddToCell(uint64_t key, uint32_t entry);
  std::vector<uint64_t> slotKey_;
  std::vector<int32_t> slotHead_;  // -1: empty slot
  std::vector<uint32_t> usedSlots_;
  std::vector<uint32_t> nodeEntry_;
  std::vector<int32_t> nodeNext_;
  std::vector<uint32_t> wide_;  // entries spanning too many cells (or with no finite bounds)
  uint32_t nextId_ = 1;
};

}  // namespace sb
