#pragma once
// Which shadow belongs to the picture: the third option is right. The panel brings its own HUD,
// keypad and keypad hint instead of the machine level's.
#include "levels/questions/QuestionPanel.h"

namespace sb {

class ShadowPuzzle : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "Option3Clicked"; }
  Handle<GameObject> Option3Tick;
  Handle<GameObject> Option1Cross, Option2Cross;
  Handle<GameObject> Hud, keypad, keypadIndication;

  void Option3Clicked();
  void Option1Clicked() { Wrong(Option1Cross); }
  void Option2Clicked() { Wrong(Option2Cross); }
  void Ok_Pressed() override;

 private:
  void Wrong(const Handle<GameObject>& cross);
};

}  // namespace sb
