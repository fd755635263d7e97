/*
 * Listens to the coverage event of the canvas found through GetComponent, subscribing on enable
 * and unsubscribing on disable so that re-enabling never doubles the handler.
 */
#include "paint/MaskingHandler.h"

#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"

namespace sb {

void MaskingHandler::OnEnable() {
  if (auto* canvas = GetComponent<PelmarMasking>())
    canvas->OnPrecentageAlphaChange.Subscribe(this, [this](float p) { OnValueChange(p); });
}

void MaskingHandler::OnDisable() {
  if (auto* canvas = GetComponent<PelmarMasking>())
    canvas->OnPrecentageAlphaChange.Unsubscribe(this);
}

}  // namespace sb
