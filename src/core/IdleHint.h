#pragma once
// The hand that comes to a child who waits: after `idleSeconds` without a press while a task
// waits, it shows the task's next right move (asked of the level's own components) and goes at
// the next press. After three hints in a row on the same step it also reads the step's line.
#include <string>

#include "core/NextMove.h"
#include "platform/object/Component.h"
#include "platform/object/Handle.h"

namespace sb {

class SpokenLine;

class IdleHint : public Component {
 public:
  // The scene's own hands (a tutorial's, the keypad's first pointer, the door's arrow) carry
  // this tag. They point the way at first; once the idle hand comes, it takes over from them, so
  // that two hands never show at once.
  static constexpr const char* kAuthoredHintTag = "Hint";

  // --- authored in the scene ---
  Handle<GameObject> Hand;  // a UI image of a pointing hand, its fingertip at the top
  float idleSeconds = 5;
  // Read when the step's object carries no line of its own (the level's story line).
  Handle<SpokenLine> StepLine;

  void Start() override;
  void Update() override;

  // --- run-time state, read by scripts and the bot ---
  bool showing = false;
  int hintsShown = 0;      // since the scene started
  int hintsInRow = 0;      // on the step shown last
  std::string pointingAt;  // path of the object the hand shows the move on

  const NextMove& move() const { return move_; }

 private:
  bool Waiting() const;
  bool Pressed() const;
  void HideAuthoredHints();
  void Hide();
  bool TryShow();
  void Animate();
  void SpeakStepLine(const GameObject& target);
  Vec3 Place(Vec2 point, Rect extent) const;

  NextMove move_;
  std::string lastStep_;
  float idle_ = 0;
  float phase_ = 0;
  float sinceCheck_ = 0;
};

}  // namespace sb
