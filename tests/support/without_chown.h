// While a WithoutChown lives, the process may not give a file to another owner or group, as a user
// who is not root may not: the capability to is taken out of its effective set and put back after.
#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace tessalum::test {

class WithoutChown {
 public:
  WithoutChown() {
    syscall(SYS_capget, &header_, data_);
    __user_cap_data_struct without[2] = {data_[0], data_[1]};
    without[0].effective &= ~(1u << CAP_CHOWN);
    syscall(SYS_capset, &header_, without);
  }
  ~WithoutChown() { syscall(SYS_capset, &header_, data_); }
  WithoutChown(const WithoutChown&) = delete;
  WithoutChown& operator=(const WithoutChown&) = delete;

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data_[2] = {};
};

}  // namespace tessalum::test
