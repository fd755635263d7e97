/*
 * Small behaviours run by engine callbacks: Start launches an endless tween or coroutine, Update
 * steps a move, and a trigger callback keeps a tally. RegisterExampleTypes ties type and field
 * names to members, so it must run before data can refer to them.
 */
#include "platform/examples/ExampleComponents.h"

#include "platform/data/Registry.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

namespace sb {

void Pulse::Start() {
  DOScale(gameObject(), scaleTo, duration).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
}

void Blinker::Start() {
  StartCoroutine(Blink());
}

Sequence Blinker::Blink() {
  for (;;) {
    co_await WaitSeconds{interval};
    // The handle is looked up again after each wait, so a missing target skips that turn
    // uncounted.
    if (GameObject* t = target.Get()) {
      t->SetActive(!t->activeSelf());
      ++blinks;
    }
  }
}

void TriggerCounter::OnTriggerEnter2D(Collider2D& other) {
  ++contacts;
  lastTag = other.gameObject().tag;
}

void Mover::Update() {
  Vec3 p = gameObject().position();
  Vec3 d = destination - p;
  float step = speed * world().time.deltaTime();
  float len = d.Length();
  // Snapping when the rest fits in one step prevents overshoot. With step 1 and len 4, it moves a
  // quarter of the way.
  gameObject().SetPosition(len <= step || len == 0 ? destination : p + d * (step / len));
}

void RegisterExampleTypes() {
  Register<Pulse>("Pulse").Field("scaleTo", &Pulse::scaleTo).Field("duration", &Pulse::duration);
  Register<Blinker>("Blinker")
      .Field("target", &Blinker::target)
      .Field("interval", &Blinker::interval)
      .Field("blinks", &Blinker::blinks);
  Register<TriggerCounter>("TriggerCounter")
      .Field("contacts", &TriggerCounter::contacts)
      .Field("lastTag", &TriggerCounter::lastTag);
  Register<Mover>("Mover").Field("destination", &Mover::destination).Field("speed", &Mover::speed);
}

}  // namespace sb
