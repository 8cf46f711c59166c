#pragma once
// Work on a stream of games across the machine's cores, the results taken in the order of
// the games. The calling thread fills slots (reading the input), helper threads and the
// calling thread work on them in batches, and the calling thread takes the worked slots
// in the order they were filled, so that what it prints, names and counts is what a
// single thread would. At most a few batches per thread are under way: the memory stays
// flat however long the input is. A slot (a game and what is made of it) is reused from
// batch to batch, and each thread has a scratch of its own for what the work needs only
// while it runs (a game record of 300 texts, made once a thread). With no helper thread,
// each slot is filled, worked and taken in turn.

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace mdx {

// The helper threads worth starting beside the calling thread: one fewer than the cores
// this process may run on, at most max.
inline int HelperThreads(int max) {
  cpu_set_t cpus;
  int cores = 1;
  if (sched_getaffinity(0, sizeof(cpus), &cpus) == 0)
    cores = CPU_COUNT(&cpus);
  else
    cores = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
  return std::clamp(cores - 1, 0, max);
}

template <class Slot, class Scratch>
class OrderedWork {
 public:
  // work(slot, scratch) runs on any thread, on slots of different batches at the same
  // time, with the scratch of the thread; an exception it throws is thrown again by run()
  // when the slot is taken.
  using Work = std::function<void(Slot&, Scratch&)>;
  OrderedWork(int helpers, size_t batchSize, Work work)
      : batchSize_(std::max<size_t>(1, batchSize)),
        inFlight_(static_cast<size_t>(2 * helpers + 2)),
        work_(std::move(work)) {
    for (int i = 0; i < helpers; ++i) helpers_.emplace_back([this] { help(); });
  }
  ~OrderedWork() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      closing_ = true;
    }
    wake_.notify_all();
    for (std::thread& helper : helpers_) helper.join();
  }
  OrderedWork(const OrderedWork&) = delete;
  // Whether helper threads work beside the calling thread.
  bool helped() const { return !helpers_.empty(); }
  OrderedWork& operator=(const OrderedWork&) = delete;

  // fill(slot) makes a slot the next piece of work, false at the end of the input;
  // take(slot) is given the worked slots in order and returns false to stop (the slots
  // filled after it are not taken). Both run on the calling thread.
  void run(const std::function<bool(Slot&)>& fill, const std::function<bool(Slot&)>& take) {
    if (helpers_.empty()) {
      Batch& batch = spare();
      Slot& slot = batch.slots[0];
      while (fill(slot)) {
        work_(slot, scratch_);
        if (!take(slot)) break;
      }
      recycle(batch);
      return;
    }
    std::deque<Batch*> order;  // the batches under way, oldest first
    bool more = true;
    try {
      for (;;) {
        while (more && order.size() < inFlight_) {
          Batch& batch = spare();
          batch.used = 0;
          while (batch.used < batchSize_ && (more = fill(batch.slots[batch.used]))) ++batch.used;
          if (batch.used == 0) {
            recycle(batch);
            break;
          }
          order.push_back(&batch);
          {
            std::lock_guard<std::mutex> lock(mutex_);
            batch.done = false;
            pending_.push_back(&batch);
          }
          wake_.notify_one();
        }
        if (order.empty()) break;
        Batch& oldest = *order.front();
        waitFor(oldest, scratch_);
        order.pop_front();
        bool going = true;
        for (size_t i = 0; i < oldest.used && going; ++i) {
          if (oldest.failures[i]) std::rethrow_exception(std::exchange(oldest.failures[i], {}));
          going = take(oldest.slots[i]);
        }
        recycle(oldest);
        if (!going) break;
      }
    } catch (...) {
      drain(order);
      throw;
    }
    drain(order);
  }

 private:
  struct Batch {
    std::vector<Slot> slots;
    std::vector<std::exception_ptr> failures;
    size_t used = 0;
    bool done = false;
  };

  Batch& spare() {
    if (free_.empty()) {
      batches_.push_back(std::make_unique<Batch>());
      Batch& batch = *batches_.back();
      batch.slots.resize(helpers_.empty() ? 1 : batchSize_);
      batch.failures.resize(batch.slots.size());
      return batch;
    }
    Batch& batch = *free_.back();
    free_.pop_back();
    return batch;
  }
  void recycle(Batch& batch) {
    std::fill(batch.failures.begin(), batch.failures.end(), nullptr);
    free_.push_back(&batch);
  }

  void workOn(Batch& batch, Scratch& scratch) {
    for (size_t i = 0; i < batch.used; ++i) {
      try {
        work_(batch.slots[i], scratch);
      } catch (...) {
        batch.failures[i] = std::current_exception();
      }
    }
    {
      std::lock_guard<std::mutex> lock(mutex_);
      batch.done = true;
    }
    finished_.notify_all();
  }

  // Until the batch is worked, the calling thread (which cannot fill more) works on the
  // batches no helper has taken yet.
  void waitFor(Batch& batch, Scratch& scratch) {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!batch.done) {
      if (!pending_.empty()) {
        Batch& next = *pending_.front();
        pending_.pop_front();
        lock.unlock();
        workOn(next, scratch);
        lock.lock();
      } else {
        finished_.wait(lock);
      }
    }
  }

  // The batches still under way are worked (their slots are in use) and let go untaken.
  void drain(std::deque<Batch*>& order) {
    for (Batch* batch : order) {
      waitFor(*batch, scratch_);
      recycle(*batch);
    }
    order.clear();
  }

  void help() {
    Scratch scratch;
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      wake_.wait(lock, [this] { return closing_ || !pending_.empty(); });
      if (pending_.empty()) return;  // closing
      Batch& batch = *pending_.front();
      pending_.pop_front();
      lock.unlock();
      workOn(batch, scratch);
      lock.lock();
    }
  }

  const size_t batchSize_, inFlight_;
  const Work work_;
  Scratch scratch_;  // the calling thread's
  std::vector<std::unique_ptr<Batch>> batches_;
  std::vector<Batch*> free_;  // touched by the calling thread only
  std::mutex mutex_;
  std::condition_variable wake_, finished_;
  std::deque<Batch*> pending_;  // filled, not yet taken by a thread
  bool closing_ = false;
  std::vector<std::thread> helpers_;
};

}  // namespace mdx
