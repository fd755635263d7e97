/*
 * Tests the panel and button animations and the shared loading transition in a bare World, with
 * objects built in code and no scene files. Time moves just when a test steps the world, so delays
 * can be checked to within a few frames. PanelTweens supplies the services, the world and the
 * stepping; the two fixtures derived from it add a popup panel and a controller that runs the
 * transition. Results are read from scales, positions and alpha, or from the events and log lines
 * the headless services record.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ButtonsTweening.h"
#include "core/LoadingTransition.h"
#include "core/PopUpsTweenEffect.h"
#include "game/GameTypes.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"

namespace sb::test {
namespace {

constexpr float kDt = 1.0f / 60;

class PanelTweens : public ::testing::Test {
 protected:
  void SetUp() override { RegisterGameTypes(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) w.Step(kDt);
  }
  GameObject& Button(const std::string& name, GameObject& parent) {
    GameObject& b = w.CreateObject(name, &parent);
    b.AddComponent<RectTransform>();
    // Starts small, so growth towards full size can be told from a button that has not moved yet.
    b.SetLocalScale({0.2f, 0.2f, 1});
    return b;
  }
  // Frame times (seconds after `from`) at which each object first grew past its start scale.
  std::vector<double> PopTimes(const std::vector<GameObject*>& objs, double from, float seconds) {
    // An entry left at -1 means that object never grew. Times are taken after the step, so they
    // can lag the true start by about a frame, which the callers' tolerances allow for.
    std::vector<double> at(objs.size(), -1);
    std::vector<float> start;
    for (auto* o : objs) start.push_back(o->localScale().x);
    for (int f = 0; f < static_cast<int>(seconds / kDt); ++f) {
      Frames(1);
      for (size_t i = 0; i < objs.size(); ++i)
        if (at[i] < 0 && objs[i]->localScale().x > start[i] + 1e-4f) at[i] = w.time.time() - from;
    }
    return at;
  }

  HeadlessServices svc;
  // Declared after svc because it is built from svc's services; members are destroyed in reverse
  // order, so the world goes first.
  World w{svc.services()};
};

TEST_F(PanelTweens, ResultButtonsPopOneAfterAnother) {
  GameObject& dialog = w.CreateObject("Dialog");
  auto& bt = dialog.AddComponent<ButtonsTweening>();
  bt.fadetime = 0.3f;
  std::vector<GameObject*> buttons = {&Button("A", dialog), &Button("B", dialog),
                                      &Button("C", dialog)};
  for (auto* b : buttons) bt.items.push_back(b);
  // Ten frames pass while the component is disabled, so the clock is no longer at zero when it is
  // enabled. The expected delays thus count from enabling, not from the start of the world.
  bt.SetEnabled(false);
  Frames(10);
  double enabledAt = w.time.time();
  bt.SetEnabled(true);
  std::vector<double> at = PopTimes(buttons, enabledAt, 3);
  const double want[] = {1.5, 1.65, 1.8};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(at[i], want[i], 2.5 * kDt) << i;
  // The gap is nine frames and the tolerance one and a half, so buttons popping together would
  // fail.
  EXPECT_NEAR(at[1] - at[0], 0.15, 1.5 * kDt);
  EXPECT_NEAR(at[2] - at[1], 0.15, 1.5 * kDt);
  for (auto* b : buttons) EXPECT_FLOAT_EQ(b->localScale().x, 1);
  EXPECT_EQ(ButtonsTweening::instance.Get(), &bt);
}

TEST_F(PanelTweens, EmptyButtonListJustWaits) {
  GameObject& dialog = w.CreateObject("Dialog");
  auto& bt = dialog.AddComponent<ButtonsTweening>();
  Frames(2);
  EXPECT_EQ(bt.RunningSequences(), 1u);
  // Even with nothing to pop, the sequence sits out its first 1.5 s wait and then ends by itself.
  Frames(static_cast<int>(1.5f / kDt) + 2);
  EXPECT_EQ(bt.RunningSequences(), 0u);
}

class PopUpEffect : public PanelTweens {
 protected:
  void SetUp() override {
    // The base SetUp registers the game types and has to come before the components are created.
    PanelTweens::SetUp();
    GameObject& root = w.CreateObject("Popup");
    root.AddComponent<Canvas>();
    panel = &w.CreateObject("Panel", &root);
    rect = &panel->AddComponent<RectTransform>();
    group = &panel->AddComponent<CanvasGroup>();
    fx = &root.AddComponent<PopUpsTweenEffect>();
    fx->fadetime = 0.5f;
    fx->canvasgroup = {group};
    fx->panelRects = {rect};
    Frames(1);
  }
  GameObject* panel = nullptr;
  RectTransform* rect = nullptr;
  CanvasGroup* group = nullptr;
  PopUpsTweenEffect* fx = nullptr;
};

TEST_F(PopUpEffect, FadeInStartsFromBelowAndInvisibleWhateverCameBefore) {
  rect->SetAnchoredPosition({300, 250});
  group->alpha = 0.8f;
  GameObject& ok = Button("Ok", *panel);
  // Full size on purpose: the zero checked right after PanelFadeIn can then come just from that
  // call.
  ok.SetLocalScale({1, 1, 1});
  fx->Btns = {&ok};
  fx->PanelFadeIn();
  // No frame has run yet, so the starting state is set inside the call itself and the old position
  // and alpha never show.
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, -1000);
  EXPECT_FLOAT_EQ(ok.localScale().x, 0);  // the button waits to pop
  Frames(static_cast<int>(0.3f / kDt));
  EXPECT_FLOAT_EQ(ok.localScale().x, 0);
  // 0.9 s in all, past the 0.5 s fade; the next half second gives the button time to finish its
  // pop.
  Frames(static_cast<int>(0.6f / kDt));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-3);
  Frames(static_cast<int>(0.5f / kDt));
  EXPECT_FLOAT_EQ(ok.localScale().x, 1);
  EXPECT_EQ(PopUpsTweenEffect::instance.Get(), fx);
}

TEST_F(PopUpEffect, FadeInWithoutButtonsOnlyMovesThePanel) {
  fx->PanelFadeIn();
  Frames(static_cast<int>(0.6f / kDt));
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_NEAR(rect->anchoredPosition().y, 0, 1e-3);
}

TEST_F(PopUpEffect, FadeOutSinksAndStaysShown) {
  rect->SetAnchoredPosition({40, 40});
  fx->PanelFadeOut();
  // Also checked before a frame runs: the fade starts from full alpha and the resting height, not
  // from the 40 set above.
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_FLOAT_EQ(rect->anchoredPosition().y, 0);
  Frames(static_cast<int>(0.6f / kDt));
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_NEAR(rect->anchoredPosition().y, -1000, 1e-3);
  // Fading out leaves the object active at alpha 0; deactivating it is up to the caller.
  EXPECT_TRUE(panel->activeInHierarchy());
}

// The transition as the other scene controllers use it.
class Controller : public Component {
 public:
  Handle<GameObject> Loading;
  Handle<Image> LoadingText;
  std::string LoadingAd = "📺";
  LoadingStyle style;
  // A plain function, not a coroutine: it hands back the shared transition's Sequence, which
  // StartCoroutine then runs.
  Sequence LoadingWait(std::string SceneName, float TimeToLoad) {
    return RunLoadingTransition(this, style, Loading, LoadingText, LoadingAd, SceneName,
                                TimeToLoad);
  }
};

class SharedTransition : public PanelTweens {
 protected:
  Controller& Make(LoadingStyle style) {
    GameObject& root = w.CreateObject("Controller");
    GameObject& loading = w.CreateObject("Loading", &root);
    // Hidden at first, so a test can see the transition bring it up.
    loading.SetActive(false);
    GameObject& title = w.CreateObject("Title", &loading);
    Image& img = title.AddComponent<Image>();
    img.sprite = "🍱";
    auto& c = root.AddComponent<Controller>();
    c.Loading = &loading;
    c.LoadingText = &img;
    c.style = style;
    return c;
  }
  // Advertising requests during the run, each with the whole second it came in.
  std::vector<std::string> Timeline(float seconds) {
    std::vector<std::string> out;
    // Starts at the events already recorded, so requests made before the call are left out.
    size_t seen = svc.recorder.events.size();
    for (int f = 0; f < static_cast<int>(seconds / kDt); ++f) {
      Frames(1);
      for (; seen < svc.recorder.events.size(); ++seen) {
        auto& e = svc.recorder.events[seen];
        // Half a frame is added before truncating, because summed steps can land just under a
        // whole second: 1.995 would read as 1 but counts as 2. An entry looks like
        // ads.banner:show@2.
        if (e.kind.rfind("ads.", 0) == 0)
          out.push_back(e.kind + (e.detail.empty() ? "" : ":" + e.detail) + "@" +
                        std::to_string(static_cast<int>(w.time.time() + 0.5 * kDt)));
      }
    }
    return out;
  }
};

TEST_F(SharedTransition, MenuAndMiniGamesAskForTheAdAfterTheFirstWait) {
  Controller& c = Make(kMenuLoading);
  Frames(1);
  double t0 = w.time.time();
  // The scene does not exist, so the attempt to load it leaves a log line that marks when the wait
  // ended. Eight seconds cover the first 2 s and the 5 s passed in.
  c.StartCoroutine(c.LoadingWait("NoSuchScene", 5));
  EXPECT_TRUE(c.Loading->activeSelf());
  EXPECT_EQ(c.LoadingText->sprite, "🍱");  // offline: as authored
  auto events = Timeline(8);
  EXPECT_EQ(events, (std::vector<std::string>{"ads.interstitial@" + std::to_string(int(t0) + 2),
                                              "ads.banner:show@" + std::to_string(int(t0) + 2)}));
  EXPECT_TRUE(svc.log.Contains("Scene 'NoSuchScene'"));
}

TEST_F(SharedTransition, LevelSelectionShowsTheBannerFirstAndResizesTheTitle) {
  svc.app.reachability = NetworkReachability::CarrierData;
  Controller& c = Make(kLevelSelectionLoading);
  Frames(1);
  // A known size that the transition must change.
  c.LoadingText->gameObject().AddComponent<RectTransform>().sizeDelta = {10, 10};
  c.StartCoroutine(c.LoadingWait("NoSuchScene", 3));
  EXPECT_EQ(c.LoadingText->sprite, "📺");
  EXPECT_NE(c.LoadingText->gameObject().GetComponent<RectTransform>()->sizeDelta.x, 10);
  // The banner is requested as the coroutine starts, before any frame, so the timeline below lists
  // just the interstitial.
  EXPECT_EQ(svc.recorder.Count("ads.banner", "show"), 1);
  auto events = Timeline(2.5f);
  EXPECT_EQ(events, (std::vector<std::string>{"ads.interstitial@2"}));
  // At 2.5 s the second wait is still running; 2.6 s more brings the total to 5.1 s, just past the
  // load.
  EXPECT_FALSE(svc.log.Contains("Scene 'NoSuchScene'"));
  Timeline(2.6f);
  EXPECT_TRUE(svc.log.Contains("Scene 'NoSuchScene'"));  // 2 s + 3 s
}

TEST_F(SharedTransition, NoAdvertisingServiceNoCalls) {
  HeadlessServices quiet;
  // Its own services and world, since the fixture's world was already built with advertising
  // available.
  quiet.withAds = false;
  World w2(quiet.services());
  GameObject& root = w2.CreateObject("Controller");
  auto& c = root.AddComponent<Controller>();
  c.style = kMenuLoading;
  w2.Step(kDt);
  c.StartCoroutine(c.LoadingWait("NoSuchScene", 1));
  // 240 frames are 4 s, past the 2 s and 1 s waits, so the log line shows that the transition
  // finishes without the service.
  for (int i = 0; i < 240; ++i) w2.Step(kDt);
  EXPECT_TRUE(quiet.log.Contains("Scene 'NoSuchScene'"));
}

}  // namespace
}  // namespace sb::test
