// Children who cannot read yet hear what each mini-game asks of them when its instruction shows,
// once, and not at all with sound turned off.
#include <string>
#include <vector>

#include "HuntFixture.h"

namespace sb::test {
namespace {

constexpr const char* kPopup = "PopUpCanvas/InstructionPopup";
constexpr const char* kOk = "PopUpCanvas/InstructionPopup/Panel/Ok";

class InstructionVoiceTest : public MiniGameTest {
 protected:
  std::vector<std::string> Heard() {
    std::vector<std::string> lines;
    for (const auto& e : g.svc.recorder.events)
      if (e.kind == "audio.speak") lines.push_back(e.detail);
    return lines;
  }
};

TEST_F(InstructionVoiceTest, TheInstructionIsReadAloudOnceAsItShows) {
  struct Case {
    const char* scene;
    const char* word;  // what the line must be about
  };
  for (Case c : {Case{"06CollectItems", "Tap"}, Case{"07ObjectsCatching", "basket"}}) {
    SCOPED_TRACE(c.scene);
    g.svc.recorder.Clear();
    ASSERT_TRUE(g.Load(c.scene));
    g.Frames(1);
    EXPECT_TRUE(Shown(kPopup));
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_NE(Heard()[0].find(c.word), std::string::npos) << Heard()[0];
    Press(kOk);
    g.Seconds(3);
    EXPECT_EQ(Heard().size(), 1u) << "playing on says nothing more";
  }
}

TEST_F(InstructionVoiceTest, SoundOffKeepsTheVoiceQuiet) {
  g.svc.settings.SetInt("Sound", 0);
  for (const char* scene : {"06CollectItems", "07ObjectsCatching"}) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(g.Load(scene));
    g.Frames(1);
    EXPECT_TRUE(Shown(kPopup));
    EXPECT_TRUE(Heard().empty());
  }
}

}  // namespace
}  // namespace sb::test
