/*
 * Builds a playable level step by step: each builder creates an object under `root` and enters it
 * where the handler or its tray looks for it. Trays are played in the order they were added, so
 * food trays come first and the lid tray last, and a piece needs its tray to exist. Slots and
 * pieces are matched by tag alone. Tests build everything first and then step frames on `g`, which
 * starts the components. Without a handler the tray and lid builders skip their registration,
 * while the sticker stage cannot be built.
 */
#pragma once
// A small lunch-box level built in code: a handler, slots in the box, trays of pieces and the
// lid, so that each test shows its case with only the objects it needs.
#include <string>

#include "LunchboxDriving.h"
#include "core/SettingsKeys.h"
#include "core/gameManager.h"
#include "game/GameTypes.h"
#include "levels/lunchbox/ButtonsPopTween.h"
#include "levels/lunchbox/CollisionDetection.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/lunchbox/LevelHandler.h"
#include "levels/lunchbox/StickerHandeling.h"
#include "platform/audio/Audio.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Effects.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb::test {

// Both places share the same height, so a tray arrives and leaves by a purely sideways move of 12
// units.
inline constexpr Vec3 kOnStage{0, -6, 0};
inline constexpr Vec3 kOffStage{12, -6, 0};
// An alpha below one marks a slot as unfilled, as in the shipped levels.
inline constexpr Color kPale{1, 1, 1, 0.35f};

class MiniLevel {
 public:
  explicit MiniLevel(bool withHandler = true) {
    RegisterGameTypes();
    // Sound is on before any object exists, since the tests count the recorded plays.
    g.svc.settings.SetInt(keys::Sound, 1);
    root = &w().CreateObject("Level3");
    if (withHandler) level = &root->AddComponent<LevelHandler>();
  }

  World& w() { return g.w(); }

  // `tag` decides which pieces the slot takes and must equal the tag given to Piece. The two
  // scales differ so that a test can tell the zoomed size from the resting one.
  GameObject& Slot(const std::string& tag, Vec3 pos) {
    GameObject& o = w().CreateObject(tag + "Slot", root);
    o.tag = tag;
    o.layer = 2;
    o.SetPosition(pos);
    o.AddComponent<SpriteRenderer>().color = kPale;
    o.AddComponent<BoxCollider2D>().size = {1, 1};
    auto& snd = o.AddComponent<AudioSource>();
    snd.clip = "place";
    auto& cd = o.AddComponent<CollisionDetection>();
    cd.TargetScale = 1;
    cd.ZoomedScale = 1.3f;
    cd.PlacementSound = &snd;
    return o;
  }

  GameObject& Tray(const std::string& name, bool onStage) {
    GameObject& t = w().CreateObject(name, root);
    t.SetPosition(onStage ? kOnStage : kOffStage);
    auto& pop = t.AddComponent<ButtonsPopTween>();
    pop.fadetime = 0.4f;
    // A waiting tray must not pop its pieces in yet, so its component starts disabled, just as in
    // the shipped data.
    if (!onStage) pop.SetEnabled(false);
    if (level) level->trays.emplace_back(&t);
    return t;
  }

  // A piece lying on `tray` at local x, not yet popped in (scale 0, not draggable).
  GameObject& Piece(GameObject& tray, const std::string& tag, float x) {
    GameObject& p = w().CreateObject(tag, &tray);
    p.tag = tag;
    p.SetLocalPosition({x, 0, 0});
    p.SetLocalScale({0, 0, 1});
    MakeDraggable(p, 3);
    // Requires a tray made by Tray, whose component is used without a check. The order of calls
    // becomes the order in `items`.
    tray.GetComponent<ButtonsPopTween>()->items.emplace_back(&p);
    return p;
  }

  // The lid has no separate piece: the tray lists itself as its only item, so the object that
  // slides in is also the one the finger drags. Call it after all food trays.
  GameObject& LidTray() {
    GameObject& t = w().CreateObject("LidTray", root);
    t.tag = "TiffinLid";
    t.SetPosition(kOffStage);
    MakeDraggable(t, 6, {4, 3});
    auto& pop = t.AddComponent<ButtonsPopTween>();
    pop.fadetime = 0.4f;
    pop.items.emplace_back(&t);
    pop.SetEnabled(false);
    if (level) level->trays.emplace_back(&t);
    return t;
  }

  GameObject& LidSlot(Vec3 pos) {
    GameObject& o = Slot("TiffinLid", pos);
    o.name = "LidSlot";
    // Widened from the 1 by 1 of a food slot to the size of the lid's own collider.
    o.GetComponent<BoxCollider2D>()->size = {4, 3};
    o.SetActive(false);
    if (level) level->TiffinLidPlacement = &o;
    return o;
  }

  // The sticker stage: a panel, `n` lid stickers, particles, a sound and the tick button.
  void StickerStage(int n) {
    // Needs a level built with its handler, because everything here is written into `level`.
    stickers = &w().CreateObject("Stickers", root);
    stickers->SetActive(false);
    tick = &w().CreateObject("TickButton", root);
    tick->SetActive(false);
    for (int i = 0; i < n; ++i) {
      GameObject& s = w().CreateObject("Sticker" + std::to_string(i), root);
      s.AddComponent<SpriteRenderer>();
      auto& z = s.AddComponent<StickerHandeling>();
      z.TargetScale = 1;
      z.ZoomedScale = 1.4f;
      s.SetActive(false);
      // Added in counting order, so that StickerHandling(2) shows "Sticker2".
      level->StickersOnLid.emplace_back(&s);
    }
    GameObject& fx = w().CreateObject("Particles", root);
    level->StickerPlacingParticles = &fx.AddComponent<ParticleSystem>();
    GameObject& snd = w().CreateObject("StickerSound", root);
    auto& a = snd.AddComponent<AudioSource>();
    a.clip = "sparkle";
    level->StickerSound = &a;
    level->Stickers = stickers;
    level->TickButton = tick;
  }

  // A piece can be taken only with both its collider and its drag component enabled. An object
  // lacking either one counts as not draggable.
  static bool Draggable(const GameObject& p) {
    auto* d = p.GetComponent<DragObjects>();
    auto* b = p.GetComponent<BoxCollider2D>();
    return d && d->enabled() && b && b->enabled();
  }

  // Owns the world; the raw pointers below only refer into it and are valid as long as it lives.
  // `level` stays null without a handler, and the sticker pointers stay null until StickerStage
  // runs.
  HeadlessGame g;
  GameObject* root = nullptr;
  LevelHandler* level = nullptr;
  GameObject* stickers = nullptr;
  GameObject* tick = nullptr;

 private:
  // Collider and drag start disabled and are switched on when the tray pops its items in, so a
  // piece cannot be caught before it is visible. `order` is the drawing order it must return to
  // after a drag.
  void MakeDraggable(GameObject& p, int order, Vec2 size = {1.2f, 1.2f}) {
    auto& sr = p.AddComponent<SpriteRenderer>();
    sr.sortingOrder = order;
    auto& box = p.AddComponent<BoxCollider2D>();
    box.size = size;
    box.SetEnabled(false);
    p.AddComponent<Rigidbody2D>();
    auto& tap = p.AddComponent<AudioSource>();
    tap.clip = "pop";
    auto& drag = p.AddComponent<DragObjects>();
    drag.TapSound = &tap;
    drag.SetEnabled(false);
  }
};

}  // namespace sb::test
