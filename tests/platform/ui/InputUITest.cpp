/*
 * Queued pointer, touch and back events are fed to the world's input, frames are stepped, and the
 * tests check what scene objects, buttons, toggles and scrollbars received. An event takes effect
 * only when a frame runs, so each check follows a step; a press and release queued together need
 * two. Scene hits are read from the journal that Recorder components write to, UI hits from the
 * counters in Clicks. Screen positions are pixels with y upwards, and the canvas centre lies at
 * {540, 960}, one design pixel to one screen pixel.
 */
#include "../EngineFixture.h"
#include "platform/data/Registry.h"
#include "platform/examples/ExampleComponents.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/UI.h"

namespace sb::test {
namespace {

// Receiver for button bindings and named messages. It has one handler without an argument and one
// with an int, so a test can tell which ran and with what value.
class Clicks : public Component {
 public:
  int clicks = 0;
  // -1 means OnNumber has not run yet; the tests only send it numbers from 0 up.
  int last = -1;
  void OnClick() { ++clicks; }
  void OnNumber(int n) { last = n; }
};

class Pointer : public EngineTest {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    RegisterExampleTypes();
    // Bindings and SendMessage find handlers by these strings, so the type name must match the one
    // MakeButton puts in its Binding.
    Register<Clicks>("TestClicks")
        .Handler("OnClick", &Clicks::OnClick)
        .Handler("OnNumber", &Clicks::OnNumber);
  }
  // Turns a world position into the pixels that the pointer calls expect, so a press can be aimed
  // at a collider.
  Vec2 Screen(Vec3 world) { return w().camera.WorldToScreenPoint(world).xy(); }
  // A UI button at canvas point p (design pixels from the screen centre).
  Button& MakeButton(GameObject& canvas, Vec2 p, Clicks& target, int arg = -1) {
    GameObject& b = w().CreateObject("Button", &canvas);
    b.SetLocalPosition(p);
    b.AddComponent<RectTransform>().sizeDelta = {200, 100};
    b.AddComponent<Image>();
    auto& btn = b.AddComponent<Button>();
    // A negative arg selects OnClick with no arguments, and 0 or more selects OnNumber with that
    // value. A negative number therefore cannot be sent through this helper.
    Binding bind{&target.gameObject(), "TestClicks", arg < 0 ? "OnClick" : "OnNumber", {}};
    if (arg >= 0) bind.args.push_back(arg);
    btn.onClick.bindings.push_back(bind);
    return btn;
  }
};

TEST_F(Pointer, PressDragReleaseGoToTheObjectThatGotThePress) {
  GameObject& piece = w().CreateObject("piece");
  piece.AddComponent<BoxCollider2D>();
  piece.AddComponent<Recorder>(&j, "piece");
  GameObject& other = w().CreateObject("other");
  other.SetPosition({5, 0, 0});
  other.AddComponent<BoxCollider2D>();
  other.AddComponent<Recorder>(&j, "other");
  Frames(1);
  // Drops what the first frame recorded, so the journal holds only what the pointer causes.
  j.lines.clear();
  w().input.PointerDown(Screen({0, 0, 0}));
  Frames(1);
  w().input.PointerMove(Screen({5, 0, 0}));
  // Two frames with the button held give two OnMouseDrag lines. The frame of the press and the
  // frame of the release add none.
  Frames(2);
  w().input.PointerUp(Screen({5, 0, 0}));
  Frames(1);
  // Keeps only lines that start with the object's name and ".OnMouse", because rfind with position
  // 0 matches nowhere but at the start.
  auto mouse = [&](const std::string& who) {
    std::vector<std::string> out;
    for (auto& l : j.lines)
      if (l.rfind(who + ".OnMouse", 0) == 0) out.push_back(l);
    return out;
  };
  EXPECT_EQ(mouse("piece"), (std::vector<std::string>{"piece.OnMouseDown", "piece.OnMouseDrag",
                                                      "piece.OnMouseDrag", "piece.OnMouseUp"}));
  // The drag ends over this object, yet it hears nothing: the press decides the receiver until the
  // release.
  EXPECT_TRUE(mouse("other").empty());
}

TEST_F(Pointer, PressAndReleaseInOneFrameStillGiveTwoFrames) {
  w().input.PointerDown({10, 10});
  w().input.PointerUp({10, 10});
  // The release waits for the next frame. Otherwise a tap shorter than a frame would never be seen
  // as down.
  w().Step(1.0f / 60);
  EXPECT_TRUE(w().input.GetMouseButtonDown());
  EXPECT_FALSE(w().input.GetMouseButtonUp());
  w().Step(1.0f / 60);
  EXPECT_TRUE(w().input.GetMouseButtonUp());
  w().Step(1.0f / 60);
  EXPECT_FALSE(w().input.GetMouseButton());
}

TEST_F(Pointer, TouchesReportPhasesAndMovement) {
  // 3 is the finger's id, which later moves and releases must repeat; GetTouch takes an index from
  // 0 instead.
  w().input.TouchDown(3, {100, 100});
  Frames(1);
  ASSERT_EQ(w().input.touchCount(), 1);
  EXPECT_EQ(w().input.GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(w().input.GetMouseButtonDown()) << "the first finger drives the pointer";
  w().input.TouchMove(3, {130, 100});
  Frames(1);
  EXPECT_EQ(w().input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(w().input.GetTouch(0).deltaPosition, (Vec2{30, 0}));
  Frames(1);
  EXPECT_EQ(w().input.GetTouch(0).phase, TouchPhase::Stationary);
  w().input.TouchUp(3, {130, 100});
  // An ended touch is still listed for this one frame, so its Ended phase can be read, and is gone
  // in the next.
  Frames(1);
  EXPECT_EQ(w().input.GetTouch(0).phase, TouchPhase::Ended);
  Frames(1);
  EXPECT_EQ(w().input.touchCount(), 0);
  w().input.PressBack();
  Frames(1);
  EXPECT_TRUE(w().input.backPressed());
  Frames(1);
  EXPECT_FALSE(w().input.backPressed());
}

TEST_F(Pointer, ButtonsClickWithArgumentsAndBlockTheSceneBehind) {
  GameObject& target = w().CreateObject("target");
  auto& clicks = target.AddComponent<Clicks>();
  target.AddComponent<BoxCollider2D>().size = {100, 100};  // a scene object under the whole screen
  target.AddComponent<Recorder>(&j, "scene");
  GameObject& canvas = w().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  Button& plain = MakeButton(canvas, {0, 0}, clicks);
  // 300 above the centre puts this button at y 960 + 300 = 1260, covering 1210 to 1310, clear of
  // the first one's 910 to 1010.
  MakeButton(canvas, {0, 300}, clicks, 7);
  Vec2 centre{540, 960};
  w().input.PointerDown(centre);
  Frames(1);
  EXPECT_TRUE(w().IsPointerOverUI());
  EXPECT_EQ(w().selectedObject(), &plain.gameObject());
  w().input.PointerUp(centre);
  Frames(1);
  EXPECT_EQ(clicks.clicks, 1);
  EXPECT_FALSE(j.Has("scene.OnMouseDown")) << "a press on UI does not reach the scene";
  w().input.PointerDown({540, 1260});
  w().input.PointerUp({540, 1260});
  // The first frame takes the press and the second the release, which is when the click fires.
  Frames(2);
  EXPECT_EQ(clicks.last, 7);
  // Not interactable: no click. Released elsewhere: no click.
  plain.interactable = false;
  w().input.PointerDown(centre);
  w().input.PointerUp(centre);
  Frames(2);
  EXPECT_EQ(clicks.clicks, 1);
  plain.interactable = true;
  w().input.PointerDown(centre);
  Frames(1);
  // y 1800 is above both buttons, so neither gets a click.
  w().input.PointerUp({540, 1800});
  Frames(1);
  EXPECT_EQ(clicks.clicks, 1);
  // A press away from the UI reaches the scene object and clears the selection.
  w().input.PointerDown({540, 1700});
  Frames(1);
  EXPECT_TRUE(j.Has("scene.OnMouseDown"));
  EXPECT_EQ(w().selectedObject(), nullptr);
}

TEST_F(Pointer, HiddenCanvasesAndGroupsLetThePointerThrough) {
  GameObject& target = w().CreateObject("target");
  auto& clicks = target.AddComponent<Clicks>();
  GameObject& canvas = w().CreateObject("Canvas");
  auto& cv = canvas.AddComponent<Canvas>();
  Button& b = MakeButton(canvas, {0, 0}, clicks);
  auto& group = canvas.AddComponent<CanvasGroup>();
  group.interactable = false;
  // The group sits on the parent canvas: a button counts as interactable only if the groups above
  // it allow it too.
  EXPECT_FALSE(b.IsInteractable());
  group.interactable = true;
  group.blocksRaycasts = false;
  EXPECT_FALSE(w().IsPointerOverUI());
  group.blocksRaycasts = true;
  w().input.PointerMove({540, 960});
  Frames(1);
  EXPECT_TRUE(w().IsPointerOverUI());
  cv.SetEnabled(false);
  // No frame runs after the canvas is disabled, so the answer must come from its present state.
  EXPECT_FALSE(w().IsPointerOverUI());
}

// A pop-up that grows from nothing (scale 0) must not catch a press at the point it shrank to:
// its button is not there to be seen yet.
TEST_F(Pointer, APopUpScaledToNothingCatchesNoPress) {
  GameObject& target = w().CreateObject("target");
  auto& clicks = target.AddComponent<Clicks>();
  GameObject& canvas = w().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& popup = w().CreateObject("Popup", &canvas);
  popup.SetLocalScale({0, 0, 1});
  // At scale 0 the offset of -200 shrinks to nothing and the button lands on the centre, exactly
  // where the press goes. At scale 1 it is at y 960 - 200 = 760.
  MakeButton(popup, {0, -200}, clicks);
  Vec2 centre{540, 960};
  w().input.PointerDown(centre);
  w().input.PointerUp(centre);
  Frames(2);
  EXPECT_FALSE(w().IsPointerOverUI());
  EXPECT_EQ(clicks.clicks, 0);
  popup.SetLocalScale({1, 1, 1});
  w().input.PointerDown({540, 760});
  w().input.PointerUp({540, 760});
  Frames(2);
  EXPECT_EQ(clicks.clicks, 1);
}

TEST_F(Pointer, TogglesAndScrollbars) {
  GameObject& canvas = w().CreateObject("Canvas");
  canvas.AddComponent<Canvas>();
  GameObject& t = w().CreateObject("Toggle", &canvas);
  t.AddComponent<RectTransform>().sizeDelta = {100, 100};
  t.AddComponent<Image>();
  auto& tog = t.AddComponent<Toggle>();
  int changes = 0;
  tog.onValueChanged.AddListener(&tog, [&] { ++changes; });
  w().input.PointerDown({540, 960});
  w().input.PointerUp({540, 960});
  Frames(2);
  // A toggle starts on, so the first click turns it off.
  EXPECT_FALSE(tog.isOn);
  EXPECT_EQ(changes, 1);
  tog.SetIsOn(false);
  EXPECT_EQ(changes, 1) << "no change, no event";
  GameObject& s = w().CreateObject("Bar", &canvas);
  s.SetLocalPosition({0, -500});
  s.AddComponent<RectTransform>().sizeDelta = {400, 50};
  s.AddComponent<Image>();
  auto& bar = s.AddComponent<Scrollbar>();
  // The bar is 400 wide around x 540, so it runs from 340 to 740. A press at 440 gives (440 - 340)
  // / 400 = 0.25, and dragging to 740 gives 1.
  w().input.PointerDown({440, 460});
  Frames(1);
  EXPECT_NEAR(bar.value, 0.25f, 1e-3);
  w().input.PointerMove({740, 460});
  Frames(1);
  EXPECT_NEAR(bar.value, 1, 1e-3);
}

TEST_F(Pointer, NamedMessagesReachEveryComponentWithTheHandler) {
  GameObject& o = w().CreateObject("o");
  auto& c = o.AddComponent<Clicks>();
  EXPECT_TRUE(w().SendMessage(o, "OnClick"));
  // Text that is wholly a number is converted to the int the handler takes.
  EXPECT_TRUE(w().SendMessage(o, "OnNumber", {Arg{std::string("12")}}));
  EXPECT_EQ(c.clicks, 1);
  EXPECT_EQ(c.last, 12);
  EXPECT_FALSE(w().SendMessage(o, "Nope"));
  EXPECT_TRUE(svc.log.Contains("has no receiver"));
  // Arguments that are not the whole number asked for call nothing.
  for (Arg bad : {Arg{std::string("x")}, Arg{std::string("12x")}, Arg{std::string("")},
                  Arg{std::string("99999999999")}, Arg{2.5f}, Arg{1e30f}}) {
    // The result says that a receiver exists, not that it ran: it is true here although the
    // handler is skipped and last stays 12.
    EXPECT_TRUE(w().SendMessage(o, "OnNumber", {bad}));
    EXPECT_EQ(c.last, 12);
  }
  // A float with no fraction that fits an int is accepted, unlike 2.5 or 1e30.
  EXPECT_TRUE(w().SendMessage(o, "OnNumber", {Arg{3.0f}}));
  EXPECT_EQ(c.last, 3);
}

}  // namespace
}  // namespace sb::test
