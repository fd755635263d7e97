/*
 * While enabled, keeps one subscription to the canvas on the same object, keyed by this component;
 * without a canvas nothing happens.
 */
#include "paint/terynaam.h"

#include "paint/PelmarMasking.h"
#include "platform/object/GameObject.h"

namespace sb {

void terynaam::OnEnable() {
  if (auto* canvas = GetComponent<PelmarMasking>())
    canvas->OnPrecentageAlphaChange.Subscribe(this, [this](float p) { koibnaam(p); });
}

void terynaam::OnDisable() {
  if (auto* canvas = GetComponent<PelmarMasking>())
    canvas->OnPrecentageAlphaChange.Unsubscribe(this);
}

}  // namespace sb
