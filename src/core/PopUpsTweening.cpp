/*
 * Publishes itself as the instance through which SlideGameplayPanels reaches the panels.
 */
#include "core/PopUpsTweening.h"

namespace sb {

void PopUpsTweening::Start() {
  instance = this;
}

}  // namespace sb
