// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep's worker thread: its function runs on a thread of its own, and
// every worker is joined once, by Join, by its destructor, or after a move.
#include "TWorkerThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

TEST(WorkerThreadTest, RunsOnAThreadOfItsOwnUntilJoined) {
  if (!TWorkerThread::CanStart) GTEST_SKIP() << "this build starts no threads";
  std::thread::id ranOn;
  bool done = false;
  TWorkerThread worker([&] {
    ranOn = std::this_thread::get_id();
    done = true;
  });
  worker.Join();
  EXPECT_TRUE(done);
  EXPECT_NE(ranOn, std::this_thread::get_id());
  worker.Join();  // joined already: returns at once
}

TEST(WorkerThreadTest, EveryWorkerJoinedByItsDestructorAlsoAfterAMove) {
  if (!TWorkerThread::CanStart) GTEST_SKIP() << "this build starts no threads";
  std::atomic<int> ran{0};
  {
    std::vector<TWorkerThread> workers;  // grows, moving the workers started
    for (int i = 0; i < 9; ++i) workers.emplace_back([&ran] { ran.fetch_add(1); });
  }
  EXPECT_EQ(ran.load(), 9);
  EXPECT_GE(TWorkerThread::HardwareThreads(), 1u);
}

}  // namespace
