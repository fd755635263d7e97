#include "../ScriptFile.h"

namespace sb {
namespace {

class MiniGameScript : public ::testing::TestWithParam<std::string> {};

// Each automation script of the mini-games runs as the headless program would run it.
TEST_P(MiniGameScript, EveryExpectationHolds) {
  test::ExpectScriptHolds("minigames", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, MiniGameScript,
                         ::testing::Values("hunt_from_the_menu.script", "catch_to_a_win.script",
                                           "catch_to_a_loss.script"),
                         [](const auto& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace sb
