/*
 * Writes pictures, damages them on the disk with their size and modification time kept, and uses
 * blocking jobs to hold or drain the threads that work on pictures.
 */
#include "support/downloaded_pictures.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/desktop/offscreen.hpp"
#include "support/test_device.hpp"

namespace ashvolo {

std::string plainPng(int width, int height, std::array<unsigned char, 4> colour) {
    Bitmap bitmap{width, height, {}};
    bitmap.rgba.reserve(4UL * width * height);
    for (long pixel = 0; pixel < 1L * width * height; ++pixel)
        bitmap.rgba.insert(bitmap.rgba.end(), colour.begin(), colour.end());
    const TemporaryDirectory folder;
    EXPECT_TRUE(savePng(bitmap, folder.path() + "/picture.png"));
    return folder.read("picture.png").value_or("");
}

void spoilInPlace(const std::string& path) {
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0) << path;
    const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    ASSERT_GE(file, 0) << path;
    // The half is rounded up: of 5 bytes, 2 stay and 3 are zeroed, so the file keeps its length.
    const std::string zeroes(before.st_size - before.st_size / 2, '\0');
    const bool isWritten =
        pwrite(file, zeroes.data(), zeroes.size(), before.st_size / 2) == static_cast<ssize_t>(zeroes.size());
    close(file);
    ASSERT_TRUE(isWritten) << path;
    const timespec times[]{before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

BusyPictureWork::BusyPictureWork(PictureWork& work)
    : started_(std::make_shared<std::latch>(PictureWork::workerCount)) {
    // Each job has its own copies of the future and of the latch's pointer, so they hold even if
    // this object goes first.
    const std::shared_future<void> busy = released_.get_future().share();
    for (size_t worker = 0; worker < PictureWork::workerCount; ++worker)
        work.start(std::make_shared<PictureJob<bool>>([busy, started = started_] {
            started->count_down();
            busy.wait();
            return true;
        }));
}

void BusyPictureWork::release() {
    // A promise takes its value once and throws at the second, so the destructor may follow a
    // release.
    if (!std::exchange(isReleased_, true)) released_.set_value();
}

// All the threads can be held at once only when none has older work left; the temporary then
// releases them at the end of its statement.
void finishPictureWork(PictureWork& work) {
    // Work begins in the order in which it is given, and each thread takes one piece at a time.
    BusyPictureWork(work).waitUntilBusy();
}

}  // namespace ashvolo
