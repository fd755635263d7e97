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

// One figure for the bench script, which gathers them over repeats:
//   ROW|what|value|unit|reference|reference's name|kind|low|high
// kind "ratio": value ÷ reference must lie in [low, high]; kind "value": the value itself must.
// The met column is the script's, worked out on the medians.
inline void Row(const char* what, double value, const char* unit, double reference,
                const char* refWhat, const char* kind, double low, double high) {
  std::printf("ROW|%s|%.4f|%s|%.4f|%s|%s|%.4f|%.4f\n", what, value, unit, reference, refWhat, kind,
              low, high);
  std::fflush(stdout);
}

// The common case: at most `target`, as a ratio to the reference or as a value.
inline void Row(const char* what, double value, const char* unit, double reference,
                const char* refWhat, double target, bool ratioTarget) {
  Row(what, value, unit, reference, refWhat, ratioTarget ? "ratio" : "value", 0, target);
}

}  // namespace bench
