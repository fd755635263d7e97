#pragma once
// A picture riddle with one right and three wrong options; any choice locks the options.
#include "levels/questions/QuestionPanel.h"

namespace sb {

class Riddle : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "CorrectOption"; }
  Handle<GameObject> Tick;
  Handle<GameObject> Cross1, Cross2, Cross3;

  void CorrectOption();
  void WrongOption1() { Wrong(Cross1); }
  void WrongOption2() { Wrong(Cross2); }
  void WrongOption3() { Wrong(Cross3); }

 private:
  void Wrong(const Handle<GameObject>& cross);
};

}  // namespace sb
