#pragma once
// The piece sets both jigsaws offer a few at a time: bringing a set to the tray, telling when
// the set on screen is used up, and moving on to the next one.
#include <vector>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class GameObject;

namespace jigsaw {

inline constexpr Vec3 kTrayPosition{0, -2.5f, 0};
inline constexpr int kPiecesPerSet = 3;  // children 0, 1 and 2 of a set are its pieces
inline constexpr float kFirstSetArrival = 3.0f;
inline constexpr float kNextSetArrival = 1.0f;

// Moves the set to the tray; once it is there, the first `pieces` of its children that exist
// become draggable (not before: a piece still flying in cannot be lifted).
void BringSet(Component& owner, const Handle<GameObject>& set, float duration, int pieces);

// Pieces of the set that can still be placed: among its first `pieces` children, those with a
// slot that are not on their way out.
int PiecesLeft(const GameObject* set, int pieces);

enum class Step { Wait, ChangeSet, Solve };

// What a placement leads to. The puzzle is solved when `placed` reaches `total`. The set changes
// when the set on screen has no pieces left; with sets of three that is the 3rd, 6th, 9th, 12th
// and 15th placement, and a shorter set cannot hold the game up.
Step AfterPlacement(int placed, int total, const std::vector<Handle<GameObject>>& sets, int active,
                    int pieces);

// Hides the set on screen and brings the next one that still has pieces. False when none is
// left (the puzzle has nothing more to offer).
bool NextSet(Component& owner, const std::vector<Handle<GameObject>>& sets, int& active,
             int pieces);

}  // namespace jigsaw
}  // namespace sb
