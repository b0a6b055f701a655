// A library scripts/kill-loop preloads into the editor: fsync first sleeps a random 0 to
// TESSALUM_SLOW_FSYNC_MS milliseconds, so that a kill falls into every step of a save.
#define _GNU_SOURCE
#include <stdlib.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

int fsync(int fd) {
  const char* limit = getenv("TESSALUM_SLOW_FSYNC_MS");
  if (limit != NULL) {
    static unsigned seed;
    if (seed == 0) seed = (unsigned)getpid() ^ (unsigned)time(NULL);
    const long ms = rand_r(&seed) % (atol(limit) + 1);
    const struct timespec wait = {ms / 1000, (ms % 1000) * 1000000L};
    nanosleep(&wait, NULL);
  }
  return (int)syscall(SYS_fsync, fd);
}
