// The exit codes of every command: success, a failure (a file that cannot be read or written, a
// font that cannot be converted) and a usage error (an unknown option, a missing operand).
#pragma once

namespace tessalum {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitFailure = 1;
inline constexpr int kExitUsage = 2;

}  // namespace tessalum
