// The threads on which pictures from outside are checked, decoded and written. What such a picture costs
// grows with its pixels and scans, not its bytes, so no step or frame waits for it, except in a scripted run:
// there each step waits for the work under way, so that the same script gives the same game on any machine.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace ashvolo {

class PictureWork {
public:
    /// Called by a piece of work, at most once, with what it is about to hold at its peak (see
    /// decodingBytes()) once it has learnt that, from a picture's header say: returns when that fits.
    using Admit = std::function<void(double bytes)>;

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
        virtual void run(const Admit& admit) = 0;

        std::atomic<bool> isDone_ = false, isDropped_ = false;
    };

    static constexpr size_t workerCount = 4;
    /// What the work under way may hold together, by its estimates: the file read or downloaded, the
    /// decoder's rows, a JPEG's coefficients when it has several scans (96 MB for a progressive one of 4096 x
    /// 4096 in full colour, 48 MB in 4:2:0) or an interlaced PNG's whole pixels (64 MB), and the picture it
    /// is decoded to. A piece larger than this runs alone: the costliest that is let through, a full-colour
    /// progressive JPEG of 4096 x 4096 decoded whole, holds 170 MB with its file. Each thread that waits for
    /// room holds the bytes of its file besides, at most `largestPictureBytes`.
    ///
    /// So a house ad holds at its peak its pictures, decoded to no more than 64 MB (creative_loader.cpp), the
    /// work of this budget or of that one piece, and the files of three waiting threads: about 260 MB. An
    /// icon has no side longer than 1024, and its check or decoding holds at most 20 MB: the grid holds its
    /// icons (crosspromo_slider.cpp) and, for the work on four at once, 80 MB at most.
    static constexpr double memoryBudget = 128 << 20;

    /// `waits`: waitsForWork() is true, as in a scripted run.
    explicit PictureWork(bool waits);
    PictureWork(const PictureWork&) = delete;
    /// Drops what has not begun, and waits for what has: the decoders cannot be stopped half-way, and what
    /// one picture costs them is bounded.
    ~PictureWork();

    /// Whether each step and frame waits for the work under way.
    bool waitsForWork() const { return waits_; }
    /// Work starts in the order in which it was given, and holds what it admits in that order too, each
    /// piece only once it fits in the budget beside the work under way, or alone.
    void start(std::shared_ptr<Job> job);
    void waitFor(const Job& job);

private:
    void work(std::stop_token stop);
    /// For the piece that took `turn`; `held` is what it holds then.
    void admit(std::uint64_t turn, double bytes, double& held);

    const bool waits_;
    std::mutex mutex_;
    std::condition_variable_any given_;
    std::condition_variable done_, room_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::jthread> workers_;  ///< Made when they are first needed.
    /// Of the work under way that has not admitted anything yet, in the order in which it began.
    std::set<std::uint64_t> turns_;
    std::uint64_t nextTurn_ = 0;
    double heldTogether_ = 0;  ///< By the work under way, as admitted.
    int holders_ = 0;          ///< Of it.
};

/// Work that gives a result, taken on the thread that started it once the work is done.
template <class Result>
class PictureJob final : public PictureWork::Job {
public:
    using Make = std::function<Result(const PictureWork::Admit& admit)>;

    explicit PictureJob(Make make) : make_(std::move(make)) {}
    /// For work that holds next to nothing.
    explicit PictureJob(std::function<Result()> make)
        : make_([make = std::move(make)](const PictureWork::Admit&) { return make(); }) {}

    /// Nothing when the work was dropped, or ran out of memory.
    std::optional<Result>& result() { return result_; }

private:
    void run(const PictureWork::Admit& admit) override {
        try {
            result_.emplace(make_(admit));
        } catch (const std::bad_alloc&) {
        }
        make_ = {};
    }

    Make make_;
    std::optional<Result> result_;
};

}  // namespace ashvolo
