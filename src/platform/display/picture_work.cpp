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
            lock.unlock();
            job->run();
            lock.lock();
        }
        job->isDone_.store(true, std::memory_order_release);
        done_.notify_all();
    }
}

}  // namespace ashvolo
