#pragma once

#include <string>

namespace platform::testing {

// A line of /proc/self/mountinfo for the mount point, type and source.
inline std::string MountInfoLine(const std::string& point, const std::string& type,
                                 const std::string& source) {
  return "36 25 8:1 / " + point + " rw,relatime shared:1 - " + type + " " + source + " rw\n";
}

}  // namespace platform::testing
