// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

// While it lives, no file the process writes may grow beyond `bytes` bytes
// (RLIMIT_FSIZE, no root needed): a write past the limit fails with EFBIG
// instead of ending the process, because SIGXFSZ is ignored meanwhile. The
// limit and the signal's handling are put back afterwards.
class TFileSizeLimit {
 public:
  explicit TFileSizeLimit(rlim_t bytes) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    EXPECT_EQ(sigaction(SIGXFSZ, &ignore, &FPreviousAction), 0);
    EXPECT_EQ(getrlimit(RLIMIT_FSIZE, &FPrevious), 0);
    const rlimit limit{bytes, FPrevious.rlim_max};
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  }
  ~TFileSizeLimit() {
    EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &FPrevious), 0);
    EXPECT_EQ(sigaction(SIGXFSZ, &FPreviousAction, nullptr), 0);
  }
  TFileSizeLimit(const TFileSizeLimit&) = delete;
  TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

 private:
  rlimit FPrevious{};
  struct sigaction FPreviousAction {};
};
