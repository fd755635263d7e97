#include "levels/questions/FruitPieceDetection.h"

#include "levels/lunchbox/DragObjects.h"
#include "levels/questions/DropTarget.h"
#include "levels/questions/MatchingPairs.h"
#include "platform/object/GameObject.h"
#include "platform/physics/Physics2D.h"

namespace sb {

void FruitPieceDetection::OnTriggerEnter2D(Collider2D& other) {
  // Two pieces can arrive in the same frame; only the first one counts.
  if (!drop_target::Live(*this)) return;
  if (!other.gameObject().CompareTag(TagToCompare)) {
    // Only a piece of the game counts as a wrong answer, not the child's finger or the panel.
    if (!other.gameObject().CompareTag("Untagged"))
      if (MatchingPairs* mp = MatchingPairs::instance.Get()) mp->WrongPiece();
    return;
  }
  if (AudioSource* s = SuccessSound.Get()) s->Play();
  drop_target::Accept(*this, other, PieceToActivate.Get());
  if (MatchingPairs* mp = MatchingPairs::instance.Get()) ++mp->PieceCounter;
}

void FruitPieceDetection::NextMoves(std::vector<NextMove>& out) const {
  DragObjects::MovesOnto(gameObject(), TagToCompare, out);
}

}  // namespace sb
