// The world's context: one value of each type per world, gone with the world.
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/World.h"

namespace sb {
namespace {

struct Flags {
  bool landed = false;
};
struct Counter {
  explicit Counter(int start) : n(start) {}
  int n;
};

TEST(WorldContext, FindsByTypeMakesOnDemandAndErases) {
  World w{Services{}};
  EXPECT_EQ(w.context.Find<Flags>(), nullptr);
  w.context.Get<Flags>().landed = true;
  EXPECT_TRUE(w.context.Get<Flags>().landed);  // the same value, not a fresh one
  EXPECT_EQ(w.context.Emplace<Counter>(5).n, 5);
  EXPECT_EQ(w.context.Find<Counter>()->n, 5);
  EXPECT_EQ(w.context.Emplace<Counter>(9).n, 9);  // remade
  w.context.Erase<Flags>();
  EXPECT_EQ(w.context.Find<Flags>(), nullptr);
  EXPECT_NE(w.context.Find<Counter>(), nullptr);
}

// What one test sets never reaches the next test's world.
TEST(WorldContext, TwoWorldsNeverShare) {
  World a{Services{}}, b{Services{}};
  a.context.Get<Flags>().landed = true;
  EXPECT_EQ(b.context.Find<Flags>(), nullptr);
  EXPECT_FALSE(b.context.Get<Flags>().landed);
}

}  // namespace
}  // namespace sb
