#pragma once
// At most a given number of threads at once inside a stretch of work: a
// counting semaphore on a mutex and a condition variable. The standard
// library's counting_semaphore of GCC 12 can miss a wake-up when threads
// contend for it, and leave a waiter asleep for good: kodra-cli then
// hung with one worker waiting for a permit nobody held.

#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace kodra::cli {

class Permits {
 public:
  explicit Permits(std::size_t count) : free_(count) {}
  Permits(const Permits&) = delete;
  Permits& operator=(const Permits&) = delete;

  // A permit held from its making to its end.
  class Held {
   public:
    explicit Held(Permits& permits) : permits_(permits) {
      std::unique_lock lock(permits_.mutex_);
      permits_.freed_.wait(lock, [&] { return permits_.free_ > 0; });
      --permits_.free_;
    }
    ~Held() {
      {
        std::lock_guard lock(permits_.mutex_);
        ++permits_.free_;
      }
      permits_.freed_.notify_one();
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;

   private:
    Permits& permits_;
  };

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  std::size_t free_;
};

}  // namespace kodra::cli
