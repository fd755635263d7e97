#pragma once
// Small steps the mini-games and their shared flow (MiniGameFlow) take: the advertising service,
// arriving in a mini-game scene and its waits (showing objects and the button sound are the
// shared ones of core/).
#include <string>

#include "core/SharedSteps.h"
#include "platform/object/GameObject.h"
#include "platform/object/Handle.h"

namespace sb {

class World;

namespace minigame {

inline constexpr float kLeaveWait = 5.0f;   // the loading transition's second wait
inline constexpr float kPopupDelay = 2.0f;  // from the last catch or find to the pop-up

using ::sb::PlayButtonSound;
using ::sb::SetShown;

// Advertising calls, each skipped when the service is absent.
void ShowBanner(World& w);
void HideBanner(World& w);
void ShowInterstitial(World& w);

// A mini-game never starts paused: a pause left over from the gameplay scene (its panels set
// the run-wide flag) must not reach the loading panel's advertising step or this scene's time.
void ArriveInScene(World& w);

}  // namespace minigame
}  // namespace sb
