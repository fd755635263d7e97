// The multiple-choice code tasks: the panel's right answer, or, when the route wants this
// attempt lost, one wrong answer first. Each panel type knows which of its handlers is right;
// the bot finds the answer button bound to it among the panel's own buttons.
#include <string_view>

#include "app/autoplay/moves/Moves.h"
#include "levels/questions/CorrectPicture.h"
#include "levels/questions/MathQuestion.h"
#include "levels/questions/OrangeValue.h"
#include "levels/questions/Riddle.h"
#include "levels/questions/ShadowPuzzle.h"
#include "levels/questions/WhatComesNext.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

std::string_view RightHandler(const QuestionPanel& p) {
  if (dynamic_cast<const CorrectPicture*>(&p)) return "Option1Clicked";
  if (dynamic_cast<const MathQuestion*>(&p)) return "CorrectOptionClicked";
  if (dynamic_cast<const OrangeValue*>(&p)) return "Option1Clicked";
  if (dynamic_cast<const Riddle*>(&p)) return "CorrectOption";
  if (dynamic_cast<const ShadowPuzzle*>(&p)) return "Option3Clicked";
  if (dynamic_cast<const WhatComesNext*>(&p)) return "Option3Clicked";
  return {};
}

class QuestionMoves : public MoveStrategy {
 public:
  const char* name() const override { return "questions"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (QuestionPanel* panel : view.Shown<QuestionPanel>()) {
      std::string_view right = RightHandler(*panel);
      if (right.empty()) continue;
      // The code pop-up is up (it grows from scale 0 once the answer is right): its OK is the
      // code-pop-up strategy's.
      if (GameObject* popup = panel->CodePopup.Get();
          popup && popup->activeInHierarchy() && popup->localScale().x > 0)
        continue;
      std::vector<GameObject*> rights, wrongs;
      // The panels that keep their options live list no buttons: their options are the
      // buttons below the panel bound to it, the code pop-up's OK aside.
      std::vector<GameObject*> options;
      for (auto& h : panel->Buttons) options.push_back(h.Get());
      if (panel->Buttons.empty())
        for (Button* b : panel->gameObject().GetComponentsInChildren<Button>()) {
          const Binding* bind = BotView::FirstBinding(b->gameObject());
          if (bind && bind->target.Get() == &panel->gameObject() && bind->handler != "Ok_Pressed")
            options.push_back(&b->gameObject());
        }
      for (GameObject* o : options) {
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        const Binding* bind = o ? BotView::FirstBinding(*o) : nullptr;
        if (!b || !bind || !o->activeInHierarchy() || !b->enabled() || !b->IsInteractable() ||
            !view.Reachable(*o))
          continue;
        (bind->handler == right ? rights : wrongs).push_back(o);
      }
      bool lose = !view.intent().winLevel && !view.memory().wrongAnswerGiven;
      if (lose && !wrongs.empty()) {
        view.memory().wrongAnswerGiven = true;
        out.push_back(TapMove(view, *view.rng().Pick(wrongs), Urgency::Level, "wrong answer", 90));
      } else if (!rights.empty()) {
        out.push_back(TapMove(view, *rights.front(), Urgency::Level, "right answer", 150));
      }
    }
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeQuestionMoves() {
  return std::make_unique<QuestionMoves>();
}

}  // namespace sb
