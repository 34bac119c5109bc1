#include "platform/display/picture_work.hpp"

#include <malloc.h>

namespace ashvolo {
namespace {

constexpr int largePictureBytes = 1 << 20, spareHeapBytes = 16 << 20;

}  // namespace

PictureWork::PictureWork(bool waits) : waits_(waits) {
    // Left to itself, the allocator keeps tens of megabytes of freed pictures, in one heap for each thread.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, largePictureBytes);
    // It must keep some, though: a software driver takes and frees megabytes in every frame.
    mallopt(M_TRIM_THRESHOLD, spareHeapBytes);
}

PictureWork::~PictureWork() {
    {
        const std::scoped_lock lock(mutex_);
        for (const auto& job : queue_) job->isDone_.store(true, std::memory_order_release);
        queue_.clear();
    }
    for (std::jthread& worker : workers_) worker.request_stop();
    given_.notify_all();
    workers_.clear();  // Joins them.
}

void PictureWork::start(std::shared_ptr<Job> job) {
    {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
        if (workers_.size() < workerCount)
            workers_.emplace_back([this](std::stop_token stop) { work(stop); });
    }
    given_.notify_one();
}

void PictureWork::waitFor(const Job& job) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&job] { return job.isDone(); });
}

void PictureWork::work(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    while (given_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const std::shared_ptr<Job> job = std::move(queue_.front());
        queue_.pop_front();
        if (!job->isDropped_.load(std::memory_order_relaxed)) {
            const std::uint64_t turn = nextTurn_++;
            turns_.insert(turn);
            double held = 0;
            lock.unlock();
            job->run([this, turn, &held](double bytes) { admit(turn, bytes, held); });
            lock.lock();
            // One that admitted nothing lets those behind it go on.
            turns_.erase(turn);
            if (held > 0) {
                --holders_;
                // Summed and taken away in other orders, the estimates would leave rounding errors.
                heldTogether_ = holders_ == 0 ? 0 : heldTogether_ - held;
            }
            room_.notify_all();
        }
        job->isDone_.store(true, std::memory_order_release);
        done_.notify_all();
    }
}

void PictureWork::admit(std::uint64_t turn, double bytes, double& held) {
    std::unique_lock lock(mutex_);
    if (!turns_.contains(turn)) return;  // It has admitted what it holds already.
    // In turn, so that no piece waits for ever behind smaller ones that keep coming, and never beyond the
    // budget, but for one that is larger by itself. Those that hold room take none, so they end.
    room_.wait(lock, [&] {
        return *turns_.begin() == turn && (holders_ == 0 || heldTogether_ + bytes <= memoryBudget);
    });
    turns_.erase(turn);
    if (bytes > 0) {
        held = bytes;
        heldTogether_ += bytes;
        ++holders_;
    }
    room_.notify_all();  // The next in turn may fit as well.
}

}  // namespace ashvolo
