#include "../ScriptFile.h"

namespace sb {
namespace {

class ShellScript : public ::testing::TestWithParam<std::string> {};

// Each automation script of the shell runs as the headless program would run it.
TEST_P(ShellScript, EveryExpectationHolds) {
  test::ExpectScriptHolds("shell", GetParam());
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShellScript,
                         ::testing::Values("fresh_start_to_gameplay.script",
                                           "level_selection_to_gameplay.script",
                                           "level_map_pan_and_choose.script"),
                         [](const auto& info) {
                           return info.param.substr(0, info.param.find('.'));
                         });

}  // namespace
}  // namespace sb
