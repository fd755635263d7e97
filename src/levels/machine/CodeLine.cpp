/*
 * Builds the text on each call from LevelSwipe's current password, so nothing is cached here.
 */
#include "levels/machine/CodeLine.h"

#include "levels/machine/Keypad.h"
#include "levels/machine/LevelSwipe.h"
#include "platform/object/GameObject.h"

namespace sb {

std::string CodeLine::Text() const {
  const LevelSwipe* ls = LevelSwipe::instance.Get();
  const size_t at = line.find("{code}");
  if (!ls || at == std::string::npos) return line;
  const GameObject* pad = ls->MachineKeypad.Get();
  const Keypad* keypad = pad ? pad->GetComponentInChildren<Keypad>(true) : nullptr;
  std::string digits;
  for (char c : ls->MachinePassword) {
    if (!digits.empty()) digits += ", ";
    digits += keypad ? keypad->DigitName(std::string(1, c)) : std::string(1, c);
  }
  // Skips the six characters of "{code}"; a second mark later in the line would stay as written.
  return line.substr(0, at) + digits + line.substr(at + 6);
}

}  // namespace sb
