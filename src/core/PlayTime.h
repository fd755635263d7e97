#pragma once
// The play-time reminder of the parents' corner: play time is counted while a level or a
// mini-game is being played (never in the menu, never while paused) and starts again each day.
// Once the chosen minutes have passed, the next level end shows the break card.
#include "platform/object/Component.h"

namespace sb {

class World;

class PlayTimeClock : public Component {
 public:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // Stores the seconds counted since the last store.
  void Flush();

 private:
  float unstored_ = 0;
};

// The chosen minutes have passed today (the reminder is on: 15, 30 or 45).
bool BreakDue(World& w);
// The break card was shown: the count starts again.
void BreakTaken(World& w);

}  // namespace sb
