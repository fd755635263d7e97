// The registry refuses registration mistakes at start-up, naming the type and the member, and a
// handler takes exactly the arguments it declares.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../EngineFixture.h"
#include "platform/data/Registry.h"

namespace sb {
namespace {

// Each handler leaves its own mark in last: Set stores its argument and Off stores 0. The tests
// read -1 as "no handler ran", so no case may pass -1 to Set.
struct Lamp : Component {
  int level = 0;
  int other = 0;
  int last = -1;
  void Set(int n) { last = n; }
  void Off() { last = 0; }
};
// Spot declares nothing itself, so &Spot::level is the very member Lamp declares. The clash with
// the base is therefore over the same int under the same name.
struct Spot : Lamp {};
struct Part : Component {};

class RegistryRules : public test::EngineTest {};

TEST_F(RegistryRules, MistakesAreRefusedNamingTypeAndMember) {
  const struct {
    const char* label;
    std::function<void()> registerIt;
    std::string message;
  } cases[] = {
      {"two fields of one name",
       [] { Register<Lamp>("Lamp").Field("level", &Lamp::level).Field("level", &Lamp::other); },
       "registering Lamp: two fields \"level\""},
      {"two handlers of one name",
       [] { Register<Lamp>("Lamp").Handler("Set", &Lamp::Set).Handler("Set", &Lamp::Off); },
       "registering Lamp: two handlers \"Set\""},
      {"a field that a base has already",
       [] {
         Register<Lamp>("Lamp").Field("level", &Lamp::level);
         Register<Spot>("Spot").Base<Lamp>().Field("level", &Spot::level);
       },
       "registering Spot: two fields \"level\""},
      {"a base not registered yet", [] { Register<Spot>("Spot").Base<Lamp>(); },
       "registering Spot: base type is not registered yet"},
      {"a base named after the fields",
       [] {
         // Lamp is registered first so that the refusal can only come from calling Base after
         // Field, not from a missing base.
         Register<Lamp>("Lamp");
         Register<Spot>("Spot").Field("other", &Spot::other).Base<Lamp>();
       },
       "registering Spot: base named after its own fields or handlers"},
      {"a type registered twice",
       [] {
         Register<Lamp>("Lamp");
         Register<Part>("Lamp");
       },
       "registering Lamp: registered twice"},
      {"one C++ type under two names",
       [] {
         Register<Lamp>("Lamp");
         Register<Lamp>("Lantern");
       },
       "registering Lantern: the same C++ type is already registered as Lamp"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // Several cases register Lamp, so each round needs a registry of its own. A Lamp left by the
    // round before would be refused as registered twice and hide the mistake under test.
    ScopedRegistry fresh;
    try {
      // A registration that returns normally falls through to the failure below; only a
      // RegistrationError counts as a refusal.
      c.registerIt();
      ADD_FAILURE() << "registered without complaint";
    } catch (const RegistrationError& e) {
      // message is a std::string, so this compares the whole text rather than two pointers.
      EXPECT_EQ(e.what(), c.message);
    }
  }
}

// As in a scene file's binding: a value that is not exactly what the handler takes calls nothing.
TEST_F(RegistryRules, AHandlerTakesExactlyItsArguments) {
  Register<Lamp>("Lamp").Handler("Set", &Lamp::Set).Handler("Off", &Lamp::Off);
  Lamp& lamp = w().CreateObject("lamp").AddComponent<Lamp>();
  const struct {
    const char* label;
    const char* handler;
    std::vector<Arg> args;
    int last;  // -1: not called
    const char* error;
  } cases[] = {
      {"one for one", "Set", {7}, 7, nullptr},
      {"none for one", "Set", {}, -1, "needs 1 argument(s), got 0"},
      {"one too many", "Set", {1, 2}, -1, "needs 1 argument(s), got 2"},
      {"none for none", "Off", {}, 0, nullptr},
      {"one for none", "Off", {1}, -1, "needs 0 argument(s), got 1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    lamp.last = -1;
    svc.log.lines.clear();
    // The call returns true in the refused rows too, so a refusal shows only in last keeping its
    // -1 and in the log.
    EXPECT_TRUE(w().SendMessage(lamp.gameObject(), c.handler, c.args));
    EXPECT_EQ(lamp.last, c.last);
    if (c.error) {
      EXPECT_TRUE(svc.log.Contains(c.error));
    }
  }
}

}  // namespace
}  // namespace sb
