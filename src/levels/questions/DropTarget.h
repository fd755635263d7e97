#pragma once
// Steps shared by the matching and placing targets.
namespace sb {

class Component;
class Collider2D;
class GameObject;

namespace drop_target {

// The target's own box collider; a switched-off target reacts to nothing.
bool Live(const Component& target);
// Takes the accepted piece away, grows the target's picture and switches the target off.
void Accept(Component& target, Collider2D& piece, GameObject* picture);

}  // namespace drop_target
}  // namespace sb
