// The multiple-choice code tasks: the panel's right answer, or, when the route wants this
// attempt lost, one wrong answer first. Each panel type answers which of its buttons is right.
#include <algorithm>

#include "app/autoplay/moves/Moves.h"
#include "levels/questions/QuestionPanel.h"
#include "platform/ui/UI.h"

namespace sb {

namespace {

class QuestionMoves : public MoveStrategy {
 public:
  const char* name() const override { return "questions"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (QuestionPanel* panel : view.Shown<QuestionPanel>()) {
      std::vector<NextMove> answers;
      panel->NextMoves(answers);
      if (answers.empty()) continue;
      std::vector<GameObject*> rights, wrongs;
      for (const NextMove& m : answers)
        if (GameObject* o = m.target.Get(); o && view.Reachable(*o)) rights.push_back(o);
      for (auto& h : panel->Buttons) {
        GameObject* o = h.Get();
        auto* b = o ? o->GetComponent<Button>() : nullptr;
        if (!b || !o->activeInHierarchy() || !b->enabled() || !b->IsInteractable() ||
            !view.Reachable(*o) || std::find(rights.begin(), rights.end(), o) != rights.end())
          continue;
        wrongs.push_back(o);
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
