#include "levels/machine/CodeLine.h"

#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/object/GameObject.h"
#include "platform/scene/World.h"

namespace sb {

std::string CodeLine::Text() const {
  const std::string said = key.empty() ? line : world().Line(key, line);
  const LevelSwipe* ls = LevelSwipe::instance.Get();
  const size_t at = said.find("{code}");
  if (!ls || at == std::string::npos) return said;
  const GameObject* pad = ls->MachineKeypad.Get();
  const Keypad* keypad = pad ? pad->GetComponentInChildren<Keypad>(true) : nullptr;
  std::string digits;
  for (char c : ls->MachinePassword) {
    if (!digits.empty()) digits += ", ";
    digits += keypad ? keypad->DigitName(std::string(1, c)) : std::string(1, c);
  }
  return said.substr(0, at) + digits + said.substr(at + 6);
}

}  // namespace sb
