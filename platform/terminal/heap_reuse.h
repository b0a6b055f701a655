// How the process's heap treats freed memory: kept for the next allocations instead of being given
// back to the system, so that a viewer opened again, or a buffer allocated again for each command,
// reuses pages already mapped rather than faulting in fresh ones.
#pragma once

namespace tessalum {

// Asks the C library to keep freed memory (up to a few megabytes) and to take large blocks from the
// heap as well, where such tuning exists; elsewhere it does nothing.
void KeepFreedMemoryForReuse();

}  // namespace tessalum
