#pragma once
// One row of the benchmarks' common table: a figure, the value measured, the
// yardstick it is measured against in the same run, their ratio and the
// target where there is one.

#include <cstdio>
#include <string>

namespace bench {

inline void PrintRow(const std::string& figure, double value, double yardstick,
                     const char* unit, const std::string& target = "") {
  if (yardstick > 0) {
    std::printf("| %s | %.1f %s | %.1f %s | %.2f | %s |\n", figure.c_str(), value, unit,
                yardstick, unit, value / yardstick, target.c_str());
  } else {
    std::printf("| %s | %.1f %s | | | %s |\n", figure.c_str(), value, unit, target.c_str());
  }
  std::fflush(stdout);
}

}  // namespace bench
