#pragma once
// The loading-screen transition every scene controller uses to move to another named scene:
// show the loading panel, switch its title when online, give the advertising service its
// chance, wait 2 s plus the controller's own wait, then load.
//
// A controller keeps its own LoadingScreen / LoadingWait / SetLoadingText members and forwards:
//   Sequence LoadingWait(std::string SceneName, float TimeToLoad) {
//     return RunLoadingTransition(this, kMenuLoading, Loading, LoadingText, LoadingAd,
//                                 SceneName, TimeToLoad);
//   }
//   void LoadingScreen(std::string s, float t) { StartCoroutine(LoadingWait(s, t)); }
//   void SetLoadingText() { SetLoadingTitle(world(), LoadingText.Get(), LoadingAd, false); }
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/ui/UI.h"

namespace sb {

class World;

enum class LoadingAds {
  WhileGamePaused,  // interstitial then banner after the first wait, only while gamePaused
  AfterFirstWait,   // interstitial then banner after the first wait
  BannerFirst,      // banner before the first wait, interstitial alone after it
};

struct LoadingStyle {
  bool slideResultPanels = false;  // slide the gameplay's result and pause panels away
  LoadingAds ads = LoadingAds::AfterFirstWait;
  bool titleNativeSize = false;  // resize the title image to its new sprite
};

// Why the advertising steps differ. The level's pause and results ask for their own
// interstitial, and every way out of a level clears the pause first: leaving the gameplay scene
// asks again only when the transition is started under a standing pause, so that one press
// never brings two.
inline constexpr LoadingStyle kGameplayLoading{true, LoadingAds::WhileGamePaused, false};
// Nothing on the menu's or a mini-game's way out asks on its own: the transition asks for both.
inline constexpr LoadingStyle kMenuLoading{false, LoadingAds::AfterFirstWait, false};
inline constexpr LoadingStyle kMiniGameLoading{false, LoadingAds::AfterFirstWait, false};
// The level map is played without the banner (it hides it as it opens); the banner comes back
// as soon as the loading panel covers the map, and the interstitial follows alone.
inline constexpr LoadingStyle kLevelSelectionLoading{false, LoadingAds::BannerFirst, true};

inline constexpr float kLoadingFirstWait = 2.0f;

// Carrier data or a local network.
bool NetworkReachable(const World& world);

// With a network the title shows `loadingAd`; otherwise it keeps its authored image.
void SetLoadingTitle(const World& world, Image* title, const std::string& loadingAd,
                     bool nativeSize);

// The timed sequence; start it on the controller that owns the panel.
Sequence RunLoadingTransition(Handle<Component> owner, LoadingStyle style,
                              Handle<GameObject> loading, Handle<Image> title,
                              std::string loadingAd, std::string sceneName, float timeToLoad);

}  // namespace sb
