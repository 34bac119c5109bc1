// Pictures as they come from outside, for the tests of what the game keeps of them: of any size, and
// spoilt on the disk where the game cannot tell.
#pragma once

#include <array>
#include <future>
#include <latch>
#include <string>

namespace ashvolo {

class PictureWork;

/// Of one colour, so that even a large one is a small file.
/// Its colour is red, green, blue and opacity.
std::string plainPng(int width, int height, std::array<unsigned char, 4> colour = {0x80, 0x80, 0x80, 0x80});

/// Zeroes the second half of the file where it lies, and gives it back its time of modification: the file
/// keeps its size, and only its time of change, which cannot be put back, tells it from the one before.
void spoilInPlace(const std::string& path);

/// Until it is released, or destroyed before the engine, every thread of an engine's work on pictures is busy
/// with work of its own, so that the engine's checks and decodes wait, in a run that does not wait for them.
class BusyPictureWork {
public:
    explicit BusyPictureWork(PictureWork& work);
    BusyPictureWork(const BusyPictureWork&) = delete;
    ~BusyPictureWork() { release(); }

    /// Once every thread is busy, the work given before has ended.
    void waitUntilBusy() { started_->wait(); }
    void release();

private:
    std::shared_ptr<std::latch> started_;
    std::promise<void> released_;
    bool isReleased_ = false;
};

/// Returns once the work given so far has ended, however long it takes, in a run that does not wait for it.
void finishPictureWork(PictureWork& work);

}  // namespace ashvolo
