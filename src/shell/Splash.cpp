#include "shell/Splash.h"

#include <algorithm>

#include "platform/scene/World.h"

namespace sb {

void Splash::Start() {
  StartCoroutine(LoadMainMenu());
  // The menu is built in slices behind the splash, so that its load only swaps it in.
  world().PrepareScene(world().activeSceneIndex() + 1);
  for (auto& bar : LoadingBar)
    if (Image* img = bar.Get()) img->fillAmount = 0;
  LoadingTime = 0.2f;
  world().time.timeScale = 1;
  sound = GetComponent<AudioSource>();
  objective_text = " LOADING\nPLEASE WAIT...";
}

void Splash::Update() {
  const float dt = world().time.deltaTime();
  for (auto& bar : LoadingBar)
    if (Image* img = bar.Get(); img && img->fillAmount < 1)
      img->fillAmount = std::min(1.0f, img->fillAmount + LoadingTime * dt);
}

Sequence Splash::LoadMainMenu() {
  co_await WaitSeconds{4};
  world().LoadScene(world().activeSceneIndex() + 1);
}

Sequence Splash::SceneToLoad() {
  co_await WaitSeconds{SceneTime};
  world().LoadScene(world().activeSceneIndex() + 1);
}

void Splash::NextScene() {
  world().LoadScene(world().activeSceneIndex() + 1);
}

Sequence Splash::TypeText() {
  co_await WaitSeconds{0.2f};
  message = objective_text;
  // The letters are only heard: one click per character.
  for (size_t i = 0; i < message.size(); ++i) {
    if (AudioSource* s = sound.Get()) s->PlayOneShot(s->clip);
    co_await WaitSeconds{letterPause};
  }
}

}  // namespace sb
