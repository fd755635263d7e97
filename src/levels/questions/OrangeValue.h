#pragma once
// How many oranges: the first of four options is right. The first choice locks the options; only
// the third option takes the HUD away.
#include "levels/questions/QuestionPanel.h"

namespace sb {

class OrangeValue : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "Option1Clicked"; }
  Handle<GameObject> Option1Tick;
  Handle<GameObject> Option2Cross, Option3Cross, Option4Cross;

  void Option1Clicked();
  void Option2Clicked() { Wrong(Option2Cross, true); }
  void Option3Clicked() { Wrong(Option3Cross, false); }
  void Option4Clicked() { Wrong(Option4Cross, true); }

 private:
  void Wrong(const Handle<GameObject>& cross, bool hudShown);
};

}  // namespace sb
