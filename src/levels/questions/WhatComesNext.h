#pragma once
// Which number comes next in the row: the third of four options is right, and the answer
// label then shows it.
#include "levels/questions/QuestionPanel.h"
#include "platform/ui/UI.h"

namespace sb {

class WhatComesNext : public QuestionPanel {
 public:
  const char* RightHandler() const override { return "Option3Clicked"; }
  Handle<GameObject> Option3Tick;
  Handle<GameObject> Option1Cross, Option2Cross, Option4Cross;
  Handle<Text> txt;

  void Option3Clicked();
  void Option1Clicked() { Wrong(Option1Cross); }
  void Option2Clicked() { Wrong(Option2Cross); }
  void Option4Clicked() { Wrong(Option4Cross); }

 private:
  void Wrong(const Handle<GameObject>& cross);
};

}  // namespace sb
