// The phases of one frame, as World.h lists them: a trigger contact and a press in the same
// frame reach their components after Start and before Update, the contact first.
#include <algorithm>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/physics/Physics2D.h"

namespace sb::test {
namespace {

class FrameOrder : public EngineTest {
 protected:
  GameObject& Box(const char* name, Vec3 pos, bool body) {
    GameObject& o = w().CreateObject(name);
    o.SetPosition(pos);
    o.AddComponent<BoxCollider2D>().isTrigger = true;
    if (body) o.AddComponent<Rigidbody2D>();
    o.AddComponent<Recorder>(&j, name);
    return o;
  }
};

TEST_F(FrameOrder, StartThenContactThenPressThenUpdateThenLateUpdate) {
  GameObject& piece = Box("piece", {-5, 0, 0}, true);
  Box("slot", {0, 0, 0}, false);
  Box("button", {5, 0, 0}, false);
  Frames(2);
  j.lines.clear();

  // One frame: a component new since the last one, the piece onto the slot, a finger on the
  // button.
  w().CreateObject("late").AddComponent<Recorder>(&j, "late");
  piece.SetPosition({-0.5f, 0, 0});
  w().input.PointerDown(w().camera.WorldToScreenPoint({5, 0, 0}).xy());
  Frames(1);

  const std::vector<std::string> order = {"late.Start",         "slot.OnTriggerEnter2D",
                                          "button.OnMouseDown", "button.Update",
                                          "late.Update",        "button.LateUpdate"};
  std::vector<std::string> seen;
  for (const std::string& l : j.lines)
    if (std::find(order.begin(), order.end(), l) != order.end() &&
        std::find(seen.begin(), seen.end(), l) == seen.end())
      seen.push_back(l);
  // Update runs in the order the components were made: the button's before the new one's.
  EXPECT_EQ(seen, order);
}

}  // namespace
}  // namespace sb::test
