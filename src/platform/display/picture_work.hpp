// The threads on which pictures from outside are checked and decoded. What such a picture costs grows with
// its pixels and scans, not its bytes, so no step or frame waits for it, except in a scripted run: there each
// step waits for the work under way, so that the same script gives the same game on any machine.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace ashvolo {

class PictureWork {
public:
    /// One piece of work, run once on one of the threads.
    class Job {
    public:
        Job() = default;
        Job(const Job&) = delete;
        virtual ~Job() = default;

        /// Run, or dropped before it began.
        bool isDone() const { return isDone_.load(std::memory_order_acquire); }
        /// Frees its thread of work that nobody waits for any more, unless it has begun already.
        void drop() { isDropped_.store(true, std::memory_order_relaxed); }

    private:
        friend class PictureWork;
        virtual void run() = 0;

        std::atomic<bool> isDone_ = false, isDropped_ = false;
    };

    /// Each one at work holds a whole picture.
    static constexpr size_t workerCount = 4;

    /// `waits`: waitsForWork() is true, as in a scripted run.
    explicit PictureWork(bool waits);
    PictureWork(const PictureWork&) = delete;
    /// Drops what has not begun, and waits for what has: the decoders cannot be stopped half-way, and what
    /// one picture costs them is bounded.
    ~PictureWork();

    /// Whether each step and frame waits for the work under way.
    bool waitsForWork() const { return waits_; }
    /// Work starts in the order in which it was given.
    void start(std::shared_ptr<Job> job);
    void waitFor(const Job& job);

private:
    void work(std::stop_token stop);

    const bool waits_;
    std::mutex mutex_;
    std::condition_variable_any given_;
    std::condition_variable done_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::jthread> workers_;  ///< Made when they are first needed.
};

/// Work that gives a result, taken on the thread that started it once the work is done.
template <class Result>
class PictureJob final : public PictureWork::Job {
public:
    explicit PictureJob(std::function<Result()> make) : make_(std::move(make)) {}

    /// Nothing when the work was dropped, or ran out of memory.
    std::optional<Result>& result() { return result_; }

private:
    void run() override {
        try {
            result_.emplace(make_());
        } catch (const std::bad_alloc&) {
        }
        make_ = {};
    }

    std::function<Result()> make_;
    std::optional<Result> result_;
};

}  // namespace ashvolo
