// The multiple-choice code tasks: the panel's right answer, or, when the route wants this
// attempt lost, one wrong answer first. Each panel type answers which of its buttons is right;
// a panel whose right answer cannot be told is noted for the stuck report instead of pressed
// at random.
#include <algorithm>
#include <vector>

#include "app/autoplay/moves/Moves.h"
#include "levels/questions/QuestionPanel.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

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

bool Pressable(const BotView& view, GameObject& o) {
  auto* b = o.GetComponent<Button>();
  return b && o.activeInHierarchy() && b->enabled() && b->IsInteractable() && view.Reachable(o);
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
      std::vector<NextMove> answers;
      panel->NextMoves(answers);
      // Never a guess: a panel whose right answer the bot cannot tell is left for the report.
      if (answers.empty()) {
        view.memory().Unreadable(panel->gameObject().Path() +
                                 ": no answer button calls its right answer");
        continue;
      }
      std::vector<GameObject*> rights, wrongs;
      for (const NextMove& m : answers)
        if (GameObject* o = m.target.Get(); o && Pressable(view, *o)) rights.push_back(o);
      for (GameObject* o : AnswerButtons(*panel))
        if (Pressable(view, *o) && std::find(rights.begin(), rights.end(), o) == rights.end())
          wrongs.push_back(o);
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
