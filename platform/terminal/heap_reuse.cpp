// Heap tuning of the C library, where it has any.
#include "platform/terminal/heap_reuse.h"

#include <cstdlib>  // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace tessalum {

namespace {
// Blocks below this size come from the heap (and are reused there); larger ones are mapped apart.
constexpr int kLargestHeapBlock = 4 << 20;
// Free memory kept at the top of the heap before any is given back.
constexpr int kKeptFreeMemory = 16 << 20;
}  // namespace

void KeepFreedMemoryForReuse() {
#if defined(__GLIBC__)
  mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
#endif
}

}  // namespace tessalum
