/*
 * A live target either accepts the piece and raises PlacingCounter, which PlacingItems polls in
 * its Update, or answers it as wrong.
 */
#include "levels/questions/ItemDetection.h"

#include "core/Haptics.h"
#include "levels/lunchbox/DragObjects.h"
#include "levels/questions/DropTarget.h"
#include "levels/questions/PlacingItems.h"
#include "platform/anim/Tween.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb {

void ItemDetection::OnTriggerEnter2D(Collider2D& other) {
  if (!drop_target::Live(*this)) return;
  if (other.gameObject().CompareTag(TagToCompare)) {
    drop_target::Accept(*this, other, PieceToActivate.Get());
    if (PlacingItems* pi = PlacingItems::instance.Get()) ++pi->PlacingCounter;
    return;
  }
  // Untagged objects end up here too, whereas FruitPieceDetection passes them over. The shake and
  // the pulse come with each wrong touch, while WrongPiece speaks only in gentle mode and limits
  // how often.
  if (GameObject* bg = BGToShake.Get()) DOShakeRotation(*bg, 1, {2, 2, 2}, 50, 10, true);
  PlayEmphasisPulse(world());
  if (PlacingItems* pi = PlacingItems::instance.Get()) pi->WrongPiece();
}

void ItemDetection::NextMoves(std::vector<NextMove>& out) const {
  DragObjects::MovesOnto(gameObject(), TagToCompare, out);
}

}  // namespace sb
