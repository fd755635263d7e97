// Frame cost of the trigger pass as colliders grow from 2,000 to 10,000, in three layouts: every
// collider in one narrow column (sharing an x range), in one narrow row, and spread over a grid.
// Half the objects move (they carry a Rigidbody2D), as the toys and slots of a level do.
#include <cmath>
#include <string>

#include "BenchUtil.h"
#include "platform/headless/HeadlessServices.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/World.h"

namespace {

enum class Layout { Column, Row, Grid };

int g_frames = 40;

double FrameMs(int n, Layout layout) {
  sb::HeadlessServices svc;
  sb::World w(svc.services());
  int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(n))));
  for (int i = 0; i < n; ++i) {
    sb::GameObject& o = w.CreateObject("c" + std::to_string(i));
    float a = static_cast<float>(i % 7) * 0.1f, b = static_cast<float>(i) * 1.1f;
    switch (layout) {
      case Layout::Column:
        o.SetPosition({a, b, 0});
        break;
      case Layout::Row:
        o.SetPosition({b, a, 0});
        break;
      case Layout::Grid:
        o.SetPosition(
            {static_cast<float>(i % side) * 1.1f, static_cast<float>(i / side) * 1.1f, 0});
        break;
    }
    o.AddComponent<sb::BoxCollider2D>().size = {1.0f, 1.0f};
    if (i % 2 == 0) o.AddComponent<sb::Rigidbody2D>();
  }
  for (int i = 0; i < 5; ++i) w.Step(1.0f / 60);
  std::vector<double> t;
  for (int i = 0; i < g_frames; ++i) {
    double t0 = bench::NowMs();
    w.Step(1.0f / 60);
    t.push_back(bench::NowMs() - t0);
  }
  return bench::Median(t);
}

}  // namespace

int main(int argc, char** argv) {
  // `--smoke`: a few frames of each, to show that the program still runs.
  bool smoke = argc > 1 && std::string(argv[1]) == "--smoke";
  if (smoke) g_frames = 2;
  const char* names[] = {"column", "row", "grid"};
  double worst10k = 0;
  for (Layout l : {Layout::Column, Layout::Row, Layout::Grid}) {
    double small = FrameMs(2000, l), big = FrameMs(10000, l);
    double exponent = std::log(big / small) / std::log(5.0);
    std::printf(
        "physics %s: 2,000 colliders %.2f ms, 10,000 colliders %.2f ms, growth exponent %.2f\n",
        names[static_cast<int>(l)], small, big, exponent);
    std::string what = std::string("frame, 10,000 colliders, ") + names[static_cast<int>(l)];
    bench::Row(what.c_str(), big, "ms", small, "2,000 colliders", 2.5, false);
    worst10k = std::max(worst10k, big);
  }
  std::printf("worst layout at 10,000 colliders: %.2f ms\n", worst10k);
  return 0;
}
