// The OK of every pop-up a machine level shows: the locked machine's notice and each code
// task's code card (the child has seen the code; the keypad comes next).
#include <string_view>

#include "app/autoplay/moves/Moves.h"

namespace sb {

namespace {

class CodePopupMoves : public MoveStrategy {
 public:
  const char* name() const override { return "code pop-ups"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    for (std::string_view h : {"MachineLocked_Ok", "Ok_Pressed", "OK_Pressed"})
      for (auto& b : view.ButtonsCalling(h))
        out.push_back(TapMove(view, *b.object, Urgency::Dialog, std::string(h), 40));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeCodePopupMoves() {
  return std::make_unique<CodePopupMoves>();
}

}  // namespace sb
