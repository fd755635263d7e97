#include "paint/ChangingBG.h"

#include "core/gameManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/Effects.h"

namespace sb {

void ChangingBG::ShowOnly(int index) {
  for (auto& bg : BGs)
    if (GameObject* o = bg.Get()) o->SetActive(false);
  // A list shorter than ten simply shows nothing for the missing entries.
  if (index >= 0 && size_t(index) < BGs.size())
    if (GameObject* o = BGs[size_t(index)].Get()) o->SetActive(true);
}

void ChangingBG::Start() {
  if (size_t(BGIndex) < BGs.size())
    if (GameObject* o = BGs[size_t(BGIndex)].Get()) o->SetActive(true);
}

void ChangingBG::ChangeBG() {
  BGIndex = BGIndex < 9 ? BGIndex + 1 : 0;  // a cycle of ten
  ShowOnly(BGIndex);
  if (gameManager* gm = gameManager::instance.Get()) gm->buttonClick();
  if (ParticleSystem* p = ParticlesToPlay.Get()) p->Play();
}

}  // namespace sb
