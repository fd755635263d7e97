// The grown-ups' gate: answered (the sum typed key by key, then OK) when the route heads for the
// parents' corner; closed otherwise, as a child who opened it by chance would be helped to.
#include <string>

#include "app/autoplay/moves/Moves.h"
#include "core/SettingsKeys.h"
#include "platform/object/GameObject.h"
#include "platform/ui/ParentalGate.h"

namespace sb {

namespace {

GameObject* Key(const ParentalGatePanel& gate, const std::string& name) {
  for (const auto& card : gate.gameObject().children())
    for (const auto& key : card->children())
      if (key->name == name) return key.get();
  return nullptr;
}

class GateMoves : public MoveStrategy {
 public:
  const char* name() const override { return "grown-ups' gate"; }

  void Propose(const BotView& view, std::vector<Move>& out) override {
    auto gates = view.Shown<ParentalGatePanel>();
    if (gates.empty()) return;
    const ParentalGatePanel& gate = *gates.front();
    GameObject* press = nullptr;
    const char* label = "close the gate";
    if (view.intent().scene != scenes::ParentsCorner) {
      press = Key(gate, "Close");
    } else {
      const std::string answer = std::to_string(gate.answer());
      if (gate.typed == answer) {
        press = Key(gate, "OK");
        label = "gate: ok";
      } else if (answer.compare(0, gate.typed.size(), gate.typed) == 0) {
        press = Key(gate, "Key" + std::string(1, answer[gate.typed.size()]));
        label = "gate: a digit of the sum";
      } else {
        press = Key(gate, "Erase");
        label = "gate: erase";
      }
    }
    if (press && view.Reachable(*press))
      out.push_back(TapMove(view, *press, Urgency::Dialog, label, 10));
  }
};

}  // namespace

std::unique_ptr<MoveStrategy> MakeGateMoves() {
  return std::make_unique<GateMoves>();
}

}  // namespace sb
