#include "../ScriptFile.h"

namespace sb {
namespace {

class HintScript : public ::testing::TestWithParam<std::string> {};

// The idle hand and the voice, played along a child's route as the headless program would.
TEST_P(HintScript, EveryExpectationHolds) {
  test::ExpectScriptHolds("hints", GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, HintScript,
    ::testing::Values("idle_hand_in_every_level.script", "idle_hand_in_every_minigame.script",
                      "hand_comes_back_and_reads_the_step.script",
                      "machine_level_speaks_every_step.script", "every_touch_answers.script"),
    [](const auto& info) { return info.param.substr(0, info.param.find('.')); });

}  // namespace
}  // namespace sb
