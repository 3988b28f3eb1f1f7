#pragma once
// The files of one call handled on several threads at once, their results
// handed on in the order of the inputs: workers take a few consecutive
// files at a time, and run at most a bounded number of them ahead of the
// next one to be handed on, so that memory does not grow with the number
// of files however slow the output is.

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace kodra::cli {

// The cores this process may run on.
unsigned AvailableCores();

// Calls `work(i)` for every i below `count`, on `threads` threads (the
// calling thread one of them), and `deliver(i, result)` in the order of i,
// with about `filesAhead` results at most done and not yet delivered;
// `delivered()` after each run of consecutive deliveries, while their
// results still stand where they were delivered from (so that their bytes
// can be written together without a copy). Deliveries run one at a time,
// each after the ones before it, on the thread that finished the batch
// the others waited for: no thread waits to be woken to deliver, which on
// a busy machine kept every worker waiting for one that had no core. With
// one thread everything runs on the calling thread, one file after the
// other. An exception from any of them ends the run and is thrown again
// here.
template <class Result, class Work, class Deliver, class Delivered>
void RunInInputOrder(std::size_t count, unsigned threads, std::size_t filesAhead, Work&& work,
                     Deliver&& deliver, Delivered&& delivered) {
  if (threads <= 1 || count <= 1) {
    // Runs of results that fill about 64 KB of output, or 64 rows.
    std::vector<Result> held;
    held.reserve(64);
    for (std::size_t i = 0; i < count; ++i) {
      held.push_back(work(i));
      deliver(i, held.back());
      if (held.size() == held.capacity() || i + 1 == count) {
        delivered();
        held.clear();
      }
    }
    return;
  }
  // Files per batch: enough that taking one costs little beside the work,
  // few enough that every thread has some. The window holds several
  // batches a thread, so that the others need not wait while one file of
  // the batch next in line takes long.
  const std::size_t window = 4 * static_cast<std::size_t>(threads) + 2;  // batches ahead at most
  const std::size_t batch = std::clamp<std::size_t>(count / (threads * 8u), 1,
                                                    std::max<std::size_t>(1, filesAhead / window));
  const std::size_t batches = (count + batch - 1) / batch;

  struct Slot {
    std::vector<Result> Results;
    std::atomic<bool> Ready{false};
    // The worker of the batch a window later sleeps here until this one
    // is delivered (only while the output is slower than the work, or the
    // batch next in line is late): one wake-up for the one worker that
    // may go on.
    std::condition_variable Free;
    unsigned Maker = 0;  // the worker that made it
  };
  std::vector<Slot> slots(window);
  // Delivered batches go back to the worker that made them, which destroys
  // them as it takes its next batch: the memory is freed by the thread
  // that allocated it, and not by the one delivering while the others may
  // wait for it.
  struct Spent {
    std::mutex Mutex;
    std::vector<std::vector<Result>> Batches;
  };
  std::vector<Spent> spent(threads);
  std::atomic<std::size_t> next{0};    // the next batch to take
  std::atomic<std::size_t> handed{0};  // batches delivered
  std::atomic<bool> delivering{false};
  std::atomic<bool> stop{false};
  std::mutex roomMutex;  // for sleeping on a slot
  std::atomic<unsigned> roomWaiters{0};
  std::mutex failureMutex;
  std::exception_ptr failure;

  auto fail = [&] {
    {
      std::lock_guard lock(failureMutex);
      if (!failure) failure = std::current_exception();
    }
    stop = true;
    std::lock_guard lock(roomMutex);
    for (Slot& slot : slots) slot.Free.notify_all();
  };
  // Delivers the batches that are ready, in order, unless another thread
  // is at it. Whoever makes a batch ready after the deliverer last looked
  // finds it still delivering, and the deliverer then looks once more.
  auto deliverReady = [&] {
    while (!stop && !delivering.exchange(true)) {
      try {
        for (std::size_t h = handed; h < batches && slots[h % window].Ready; ++h) {
          std::vector<Result> results = std::move(slots[h % window].Results);
          const unsigned maker = slots[h % window].Maker;
          slots[h % window].Ready = false;
          for (std::size_t k = 0; k < results.size(); ++k) deliver(h * batch + k, results[k]);
          delivered();
          {
            std::lock_guard lock(spent[maker].Mutex);
            spent[maker].Batches.push_back(std::move(results));
          }
          handed = h + 1;
          if (roomWaiters > 0) {
            std::lock_guard lock(roomMutex);
            slots[h % window].Free.notify_all();
          }
        }
      } catch (...) {
        fail();
      }
      delivering = false;
      const std::size_t h = handed;
      if (h >= batches || !slots[h % window].Ready) return;
    }
  };
  auto worker = [&](unsigned me) {
    std::vector<Result> results;
    std::vector<std::vector<Result>> done;
    for (;;) {
      const std::size_t b = next++;
      if (stop || b >= batches) return;
      {
        std::lock_guard lock(spent[me].Mutex);
        done.swap(spent[me].Batches);
      }
      done.clear();
      if (b >= handed + window) {
        std::unique_lock lock(roomMutex);
        ++roomWaiters;
        slots[b % window].Free.wait(lock, [&] { return stop || b < handed + window; });
        --roomWaiters;
        if (stop) return;
      }
      try {
        const std::size_t end = std::min(count, (b + 1) * batch);
        results.reserve(end - b * batch);
        for (std::size_t i = b * batch; i < end; ++i) results.push_back(work(i));
      } catch (...) {
        fail();
        return;
      }
      slots[b % window].Results = std::move(results);
      slots[b % window].Maker = me;
      results = std::vector<Result>();
      slots[b % window].Ready = true;
      deliverReady();
    }
  };

  std::vector<std::thread> pool;
  pool.reserve(threads - 1);
  try {
    for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker, t);
  } catch (...) {
    fail();
  }
  worker(0);
  for (std::thread& t : pool) t.join();
  if (failure) std::rethrow_exception(failure);
}

template <class Result, class Work, class Deliver>
void RunInInputOrder(std::size_t count, unsigned threads, std::size_t filesAhead, Work&& work,
                     Deliver&& deliver) {
  RunInInputOrder<Result>(count, threads, filesAhead, std::forward<Work>(work),
                          std::forward<Deliver>(deliver), [] {});
}

}  // namespace kodra::cli
