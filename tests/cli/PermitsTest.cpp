// Permits under contention: never more holders than permits, and every
// waiter woken (the library's counting_semaphore of GCC 12 left one asleep
// for good within seconds of this loop).

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "cli/Permits.h"

namespace kodra::cli {
namespace {

TEST(Permits, FifteenThreadsShareThreeWithoutLosingAWaiter) {
  constexpr int Threads = 15, Rounds = 40, Takes = 2000;
  constexpr int Count = 3;
  for (int round = 0; round < Rounds; ++round) {
    Permits permits(Count);
    std::atomic<int> holders{0}, most{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < Threads; ++t) {
      threads.emplace_back([&] {
        for (int i = 0; i < Takes; ++i) {
          const Permits::Held held(permits);
          const int now = ++holders;
          for (int seen = most; now > seen && !most.compare_exchange_weak(seen, now);) {
          }
          --holders;
        }
      });
    }
    for (std::thread& t : threads) t.join();
    ASSERT_LE(most, Count) << "round " << round;
    ASSERT_EQ(holders, 0);
  }
}

}  // namespace
}  // namespace kodra::cli
