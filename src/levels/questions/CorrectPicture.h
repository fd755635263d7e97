#pragma once
// Find the right picture: the first of three options. The first choice locks the options.
#include "levels/questions/QuestionPanel.h"

namespace sb {

class CorrectPicture : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "Option1Clicked"; }
  Handle<GameObject> Option1Tick;
  Handle<GameObject> Option2Cross, Option3Cross;
  Handle<GameObject> BG;  // hidden as the code pop-up starts to grow

  void Option1Clicked();
  void Option2Clicked() { Wrong(Option2Cross); }
  void Option3Clicked() { Wrong(Option3Cross); }

 private:
  void Wrong(const Handle<GameObject>& cross);
};

}  // namespace sb
