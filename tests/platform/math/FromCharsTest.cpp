#include <gtest/gtest.h>

#include <string>

#include "platform/math/FromChars.h"

namespace sb {
namespace {

// The browser build reads floats through strtod; it must take and refuse what the desktop's
// from_chars does, or a scene would load on one and not the other.
TEST(FromChars, TheStrtodPathReadsNumbersAsFromCharsDoes) {
  for (std::string text :
       {"1",      "-2.5", "0.125", "1e3",   "1e-3",  "12x", "3.",    ".5",   "-.5",
        "inf",    "-inf", "nan",   "",      "-",     "+1",  " 1",    "0x10", "1e400",
        "1e-400", "1e39", "-1e39", "1e-50", "1e-40", "abc", "00012", "1.5e", "7e+2"}) {
    SCOPED_TRACE(text);
    const char* b = text.data();
    const char* e = b + text.size();
    float want = -7, got = -7;
    auto a = std::from_chars(b, e, want);
    auto c = FloatFromChars(b, e, got);
    EXPECT_EQ(c.ec, a.ec);
    if (a.ec == std::errc()) {
      EXPECT_EQ(c.ptr - b, a.ptr - b);
      if (want == want)
        EXPECT_EQ(got, want);
      else
        EXPECT_NE(got, got);
    }
  }
}

}  // namespace
}  // namespace sb
