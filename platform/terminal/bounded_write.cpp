// A write with a deadline, by non-blocking writes and polls for room.
#include "platform/terminal/bounded_write.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>

namespace tessalum {

namespace {

// Writes what the descriptor accepts, and when it is full polls for room until a deadline on the
// monotonic clock, which setting the system time does not move. Interrupted writes are retried,
// other errors end the loop, and the bytes already written are still counted.
uint64_t MonotonicNanos() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1'000'000'000u + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

size_t WriteWithin(int fd, const char* data, size_t length, uint64_t nanos) {
  const int flags = fcntl(fd, F_GETFL);
  if (flags < 0) return 0;
  if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags | O_NONBLOCK);
  const uint64_t deadline = MonotonicNanos() + nanos;
  size_t done = 0;
  while (done < length) {
    const ssize_t written = write(fd, data + done, length - done);
    if (written > 0) {
      done += static_cast<size_t>(written);
      continue;
    }
    if (written < 0 && errno == EINTR) continue;
    if (written == 0 || errno != EAGAIN) break;
    const uint64_t now = MonotonicNanos();
    if (now >= deadline) break;
    pollfd room{fd, POLLOUT, 0};
    // Rounded up to whole milliseconds: with 1 ns left, a timeout of 0 would make the loop spin.
    poll(&room, 1, static_cast<int>((deadline - now + 999'999) / 1'000'000));
  }
  if ((flags & O_NONBLOCK) == 0) fcntl(fd, F_SETFL, flags);
  return done;
}

}  // namespace tessalum
