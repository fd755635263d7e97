#pragma once
// The opening scene: loading bars fill at a fixed rate and, 4 s after the splash starts, the
// next scene in build order (the main menu) loads. Nothing is prepared behind the bars.
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"
#include "platform/object/Sequence.h"
#include "platform/ui/UI.h"

namespace sb {

class Splash : public Component {
 public:
  std::vector<Handle<Image>> LoadingBar;
  float LoadingTime = 0.2f;  // fill added per second
  float SceneTime = 0;       // wait of SceneToLoad
  float letterPause = 0.1f;
  Handle<AudioSource> sound;  // the typing click, on the splash's own object
  std::string objective_text = " LOADING\nPLEASE WAIT...";
  std::string message;

  void Start() override;
  void Update() override;

  Sequence LoadMainMenu();
  Sequence SceneToLoad();
  void NextScene();
  Sequence TypeText();
};

}  // namespace sb
