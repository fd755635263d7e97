/*
 * Runs the move to another scene as one coroutine: panel up, scene prepared, title and advertising
 * handled, two waits, then the load. The chosen LoadingStyle decides whether the gameplay panels
 * slide away and on which side of the first wait each advertisement falls. Panels, title and
 * services are checked before use, so a missing one skips its own step and the load still follows.
 */
#include "core/LoadingTransition.h"

#include "core/PopUpsTweening.h"
#include "core/gameManager.h"
#include "platform/anim/Tween.h"
#include "platform/scene/World.h"

namespace sb {

namespace {

void SlideTo(const Handle<RectTransform>& panel, Vec2 to, float seconds) {
  if (RectTransform* r = panel.Get()) DOAnchorPos(*r, to, seconds).SetEase(Ease::OutFlash);
}

// The result and pause panels leave the screen while the loading panel comes in.
void SlideGameplayPanels() {
  PopUpsTweening* reg = PopUpsTweening::instance.Get();
  if (!reg) return;
  // The loading panel takes 1.25 s to arrive, inside the 2 s first wait; the others are gone after
  // 0.25 s.
  SlideTo(reg->Loading, {1, 1}, 1.25f);
  SlideTo(reg->LevelCompletePanel, {1260, 0}, 0.25f);
  SlideTo(reg->LevelFailPanel, {-1260, 0}, 0.25f);
  SlideTo(reg->PausePanel, {0, -2360}, 0.25f);
  SlideTo(reg->TimeOverPanel, {0, -2360}, 0.25f);
}

}  // namespace

bool NetworkReachable(const World& world) {
  // A world without an app service counts as offline.
  return world.services.app &&
         world.services.app->Reachability() != NetworkReachability::NotReachable;
}

void SetLoadingTitle(const World& world, Image* title, const std::string& loadingAd,
                     bool nativeSize) {
  if (!title || !NetworkReachable(world)) return;
  title->sprite = loadingAd;
  if (nativeSize) title->SetNativeSize();
}

// Parameters are taken by value because the coroutine resumes long after the call, when references
// to the caller's strings could dangle. With timeToLoad 3 the load comes after 2 + 3 = 5 seconds.
Sequence RunLoadingTransition(Handle<Component> owner, LoadingStyle style,
                              Handle<GameObject> loading, Handle<Image> title,
                              std::string loadingAd, std::string sceneName, float timeToLoad) {
  Component* self = owner.Get();
  if (!self) co_return;
  World& world = self->world();
  if (GameObject* panel = loading.Get()) panel->SetActive(true);
  // Built in slices while the panel is up, so that the load at the end only swaps it in.
  world.PrepareScene(sceneName);
  if (style.slideResultPanels) SlideGameplayPanels();
  SetLoadingTitle(world, title.Get(), loadingAd, style.titleNativeSize);
  IAds* ads = world.services.ads;
  if (style.ads == LoadingAds::BannerFirst && ads) ads->ShowBanner();

  co_await WaitSeconds{kLoadingFirstWait};
  // Fetched afresh, as the pointer read before the wait may no longer be current.
  ads = world.services.ads;
  switch (style.ads) {
    case LoadingAds::WhileGamePaused:
      // The pause is read after the wait, so one lifted during those two seconds brings no
      // advertisement.
      if (ads && gameManager::gamePaused) {
        ads->ShowInterstitial();
        ads->ShowBanner();
      }
      break;
    case LoadingAds::AfterFirstWait:
      if (ads) {
        ads->ShowInterstitial();
        ads->ShowBanner();
      }
      break;
    case LoadingAds::BannerFirst:
      if (ads) ads->ShowInterstitial();
      break;
  }

  co_await WaitSeconds{timeToLoad};
  world.LoadScene(sceneName);
}

}  // namespace sb
