// Runs the catch script's opening (argv[1]) headless, then plays on without catching or losing
// and prints, for every item the spawner drops, the frame after the opening at which it first
// appears and where: "frame x y". catch_plan.py turns this into the basket's moves.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "game/GameTypes.h"
#include "minigames/FallingObject.h"
#include "platform/headless/HeadlessGame.h"
#include "platform/headless/ScriptParser.h"
#include "platform/headless/ScriptRunner.h"
using namespace sb;
int main(int, char** argv) {
  RegisterGameTypes();
  std::ifstream in(argv[1]);
  std::stringstream t;
  t << in.rdbuf();
  ParseResult p = ParseScript(t.str(), "prefix");
  HeadlessGame g;
  std::ostringstream out;
  ScriptRunner r(g, out);
  r.Run(p.script);
  g.Find("MissItemDetector")->SetActive(false);  // a probe that never loses
  std::map<long, int> seen;
  for (int f = 1; f <= 80 * 60; ++f) {
    g.Frames(1);
    g.w().ForEachObject([&](GameObject& o) {
      if (!o.GetComponent<FallingObject>() || o.isTemplate()) return;
      long key = long(o.position().x * 100000);
      if (seen.count(key)) return;
      seen[key] = f;
      std::printf("%d %f %f\n", f, o.position().x, o.position().y);
    });
  }
}
