#pragma once
// A number question that forgives: a wrong option only buzzes and the child tries again.
#include "levels/questions/QuestionPanel.h"

namespace sb {

class MathQuestion : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "CorrectOptionClicked"; }
  Handle<GameObject> Tick;
  Handle<GameObject> Answer;  // its image turns opaque white on the right answer

  void CorrectOptionClicked();
  void WrongOption();
};

}  // namespace sb
