#pragma once
// Small helpers shared by the benchmark programs: a monotonic clock in milliseconds, medians and
// the process's own peak resident memory.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

inline double NowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

inline double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// Peak resident set size of this process so far, in MB.
inline double PeakRssMb() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_maxrss) / 1024.0;
}

// One line of the table the bench script gathers: "row | value | reference | ratio | target".
inline void Row(const char* what, double value, const char* unit, double reference,
                const char* refWhat, double target, bool ratioTarget) {
  double ratio = reference > 0 ? value / reference : 0;
  bool met = ratioTarget ? ratio <= target : value <= target;
  std::printf("ROW|%s|%.2f %s|%s %.2f %s|%.2fx|%s %.2f%s|%s\n", what, value, unit, refWhat,
              reference, unit, ratio, ratioTarget ? "<=" : "<=", target, ratioTarget ? "x" : unit,
              met ? "met" : "NOT met");
  std::fflush(stdout);
}

}  // namespace bench
