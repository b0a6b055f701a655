// Writing to a terminal that may have stopped reading: as many bytes as it takes within a time
// limit, never waiting longer. The descriptor is switched to non-blocking for the write and back
// to its own flags after it. Async-signal-safe, so the emergency restore in a signal handler uses it
// too.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tessalum {

// Returns the count written; stops early when the descriptor fails.
size_t WriteWithin(int fd, const char* data, size_t length, uint64_t nanos);

}  // namespace tessalum
