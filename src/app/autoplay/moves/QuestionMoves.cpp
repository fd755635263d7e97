// The multiple-choice code tasks: the panel's right answer, or, when the route wants this
// attempt lost, one wrong answer first. Each panel type knows which of its handlers is right;
// the bot finds the answer button bound to it among the panel's own buttons. A panel it cannot
// read is noted for the stuck report instead of pressed at random.
#include <string_view>
#include <vector>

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

// A panel's answer buttons: its `Buttons` list, or, for the panels that keep none, every button
// inside the panel (its code pop-up aside) whose press goes to the panel itself.
std::vector<GameObject*> AnswerButtons(const QuestionPanel& panel) {
  std::vector<GameObject*> out;
  for (auto& h : panel.Buttons)
    if (GameObject* o = h.Get()) out.push_back(o);
  if (!out.empty()) return out;
  const GameObject* popup = panel.CodePopup.Get();
  auto walk = [&](auto& self, GameObject& o) -> void {
    if (&o == popup) return;
    if (const Binding* bind = BotView::FirstBinding(o);
        bind && bind->target.Get() == &panel.gameObject())
      out.push_back(&o);
    for (auto& c : o.children()) self(self, *c);
  };
  for (auto& c : panel.gameObject().children()) walk(walk, *c);
  return out;
}

class QuestionMoves : public MoveStrategy {
 public:
  const char* name() const override { return "questions"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (QuestionPanel* panel : view.Shown<QuestionPanel>()) {
      // The code pop-up is up (it grows from scale 0 once the answer is right): its OK is the
      // code-pop-up strategy's.
      if (GameObject* popup = panel->CodePopup.Get();
          popup && popup->activeInHierarchy() && popup->localScale().x > 0)
        continue;
      std::string_view right = RightHandler(*panel);
      const std::vector<GameObject*> answers = AnswerButtons(*panel);
      bool rightAmongThem = false;
      for (GameObject* o : answers)
        if (const Binding* bind = BotView::FirstBinding(*o); bind && bind->handler == right)
          rightAmongThem = true;
      // Never a guess: a panel whose right answer the bot cannot tell is left for the report.
      if (right.empty() || !rightAmongThem) {
        view.memory().Unreadable(panel->gameObject().Path() +
                                 (right.empty() ? ": a question panel the bot does not know"
                                                : ": no answer button calls its right answer"));
        continue;
      }
      std::vector<GameObject*> rights, wrongs;
      for (GameObject* o : answers) {
        auto* b = o->GetComponent<Button>();
        const Binding* bind = BotView::FirstBinding(*o);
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
