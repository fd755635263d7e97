#pragma once
// The line of a code card: "{code}" in it becomes the level's code read out digit by digit, in
// the keypad's own words for the digits ("Your code is one, two, three, four").
#include <string>

#include "core/SpokenLine.h"

namespace sb {

class CodeLine : public SpokenLine {
 public:
  std::string Text() const override;
};

}  // namespace sb
