/*
 * Finds the pieces of a set by child index and uses them to move a puzzle from set to set. A
 * controller calls BringSet for the first set, then AfterPlacement after each placement, and
 * NextSet when told to change. The caller owns the active index, and only NextSet writes it.
 */
#include "minigames/JigsawSets.h"

#include "minigames/JigsawPiece.h"
#include "platform/anim/Tween.h"
#include "platform/object/GameObject.h"

namespace sb::jigsaw {

namespace {

GameObject* SetAt(const std::vector<Handle<GameObject>>& sets, int index) {
  if (index < 0 || index >= static_cast<int>(sets.size())) return nullptr;
  return sets[static_cast<size_t>(index)].Get();
}

JigsawPiece* PieceAt(const GameObject& set, int i) {
  if (i >= static_cast<int>(set.children().size())) return nullptr;
  GameObject& child = *set.children()[static_cast<size_t>(i)];
  // A slot destroys its piece just before counting it, and the piece stays a child until the frame
  // ends. Skipping it here keeps it out of PiecesLeft.
  if (child.destroyPending()) return nullptr;
  return child.GetComponent<JigsawPiece>();
}

}  // namespace

void BringSet(Component& owner, const Handle<GameObject>& set, float duration, int pieces) {
  GameObject* s = set.Get();
  if (!s) return;
  Handle<GameObject> arriving = set;
  DOMove(*s, kTrayPosition, duration)
      .SetEase(Ease::InOutBack)
      .OnComplete(&owner, [arriving, pieces] {
        GameObject* g = arriving.Get();
        if (!g) return;
        for (int i = 0; i < pieces; ++i)
          if (JigsawPiece* p = PieceAt(*g, i)) p->SetEnabled(true);
      });
}

int PiecesLeft(const GameObject* set, int pieces) {
  if (!set) return 0;
  int left = 0;
  for (int i = 0; i < pieces; ++i)
    if (JigsawPiece* p = PieceAt(*set, i); p && p->Placement) ++left;
  return left;
}

Step AfterPlacement(int placed, int total, const std::vector<Handle<GameObject>>& sets, int active,
                    int pieces) {
  // Tested first, so the last placement solves the puzzle instead of asking for another set.
  if (placed >= total) return Step::Solve;
  if (PiecesLeft(SetAt(sets, active), pieces) == 0) return Step::ChangeSet;
  return Step::Wait;
}

bool NextSet(Component& owner, const std::vector<Handle<GameObject>>& sets, int& active,
             int pieces) {
  if (GameObject* onScreen = SetAt(sets, active)) onScreen->SetActive(false);
  // Looks only forward and leaves `active` alone on failure. With `active` 1 and set 2 used up,
  // set 3 is brought and `active` becomes 3.
  for (int next = active + 1; next < static_cast<int>(sets.size()); ++next) {
    if (PiecesLeft(SetAt(sets, next), pieces) == 0) continue;
    active = next;
    BringSet(owner, sets[static_cast<size_t>(next)], kNextSetArrival, pieces);
    return true;
  }
  return false;
}

}  // namespace sb::jigsaw
