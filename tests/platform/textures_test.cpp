// What the textures learn of pictures that came from outside, how long they trust it, and what is drawn of
// them.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <SDL_thread.h>
#include <fmt/format.h>

#include <filesystem>
#include <future>

#include "simulator/recording_host.hpp"
#include "support/downloaded_pictures.hpp"
#include "support/failing_calls.hpp"
#include "support/test_device.hpp"

namespace ashvolo {
namespace {

namespace fs = std::filesystem;

constexpr std::array<unsigned char, 4> red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};

/// The colour of the pixel in the middle of the frame.
std::vector<unsigned char> middleOf(const Bitmap& frame) {
    // Four bytes a pixel, row by row: in a frame of 4x2 the middle is pixel 4 * 1 + 2 = 6, which
    // begins at byte 24.
    const auto middle = frame.rgba.begin() + 4 * (frame.width * (frame.height / 2) + frame.width / 2);
    return {middle, middle + 4};
}

/// What a check answered, as text.
std::string describe(const std::optional<Size>& size) {
    return size ? fmt::format("{}x{}", size->width, size->height) : "refused";
}

// Here the device keeps its default of waiting for the pictures' work, so an answer comes on a
// known step.
class DocumentTextures : public testing::Test {
protected:
    explicit DocumentTextures(DeviceOptions options = {}) : device(options) {}

    /// Writes the picture under `name` and gives its path.
    std::string place(const std::string& name, const std::string& bytes) {
        EXPECT_TRUE(files.write(name, bytes));
        return files.pathOf(document(name)).value();
    }

    /// The answer, which comes on the next step of a scripted run and not before.
    std::string checkNow(const File& file, int largestSide = largestPicture) {
        std::optional<std::string> answer;
        textures.check(device.engine().stage, file, largestSide,
                       [&](std::optional<Size> size) { answer = describe(size); });
        // An answer given inside the call would reach the caller before it had finished its own
        // work, so it counts as a failure even when it is right.
        EXPECT_FALSE(answer) << "answered at once";
        device.wait(stepDuration);
        return answer.value_or("unanswered");
    }

    // Must stay the first member, since the two references below are taken from its engine.
    TestDevice device;
    const Files& files = device.engine().files;
    Textures& textures = device.engine().textures;
};

TEST_F(DocumentTextures, AreKnownAsCheckedUntilTheFileIsRewritten) {
    const File icon = document("icon.png");
    const std::string path = place(icon.name, plainPng(8, 8));
    EXPECT_FALSE(textures.canLoad(icon)) << "nothing is decoded but by a check";
    EXPECT_EQ(checkNow(icon), "8x8");
    // Loading does not use the verdict up: the texture of the first round is let go at the end of
    // its statement, and the second round may load again.
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(textures.canLoad(icon));
        EXPECT_EQ(textures.load(icon)->pixels, Size(8, 8));
    }

    // In place, keeping its size and with its time of modification put back.
    spoilInPlace(path);
    // This asks whether there is a verdict at all, not what it says: after the rewriting the old
    // one no longer counts, and only the next check gives a new one, which is then false.
    EXPECT_FALSE(textures.verdictOn(icon)) << "known still";
    EXPECT_FALSE(textures.canLoad(icon));
    EXPECT_EQ(checkNow(icon), "refused");
    EXPECT_EQ(textures.verdictOn(icon), false);
}

TEST_F(DocumentTextures, LargerThanAskedForAreRefused) {
    const File narrow = document("narrow.png"), wide = document("wide.png");
    place(narrow.name, plainPng(1024, 4));
    place(wide.name, plainPng(1025, 4));
    // The limit itself is still allowed: 1024 passes and 1025 does not.
    EXPECT_EQ(checkNow(narrow, 1024), "1024x4");
    EXPECT_TRUE(textures.canLoad(narrow, 1024));
    EXPECT_EQ(checkNow(wide, 1024), "refused");
    EXPECT_FALSE(textures.canLoad(wide, 1024));

    // The refusal held for the limit of 1024 only, so the same file passes a check with the larger
    // default.
    EXPECT_EQ(checkNow(wide), "1025x4");
    EXPECT_TRUE(textures.canLoad(wide));
    // Held in a variable to keep the texture alive for the next line: a picture already loaded
    // under a larger limit must not slip past a smaller one.
    const auto shown = textures.load(wide);
    EXPECT_FALSE(textures.canLoad(wide, 1024)) << "while it is on the stage";
}

TEST_F(DocumentTextures, AreReadOnlyThroughTheDocumentsFolder) {
    const TemporaryDirectory outside;
    outside.write("icon.png", plainPng(8, 8));
    // The picture itself is sound and can be reached by this path, so the link out of the folder
    // is the one reason left to refuse it.
    fs::create_directory_symlink(outside.path(), device.documents() + "/linked");
    EXPECT_EQ(checkNow(document("linked/icon.png")), "refused");
}

TEST_F(DocumentTextures, AreHeldNoLargerThanTheyAreDrawn) {
    const File wide = document("wide.png");
    place(wide.name, plainPng(2048, 1024, red));
    ASSERT_EQ(checkNow(wide), "2048x1024");
    const double pixelsPerUnit = device.engine().screen.pixelsPerUnit;
    const Size drawn{40, 10};
    const auto small = textures.load(wide, {.drawnAt = drawn});
    // The picture keeps its shape of 2:1 and must cover the drawn size both ways, so the side that
    // needs more pixels decides. At 2 pixels per unit, 40x10 units need 80x20 pixels, and the
    // picture is held at 80x40.
    EXPECT_EQ(small->held,
              Size(std::ceil(drawn.width * pixelsPerUnit), std::ceil(drawn.width * pixelsPerUnit / 2)));
    // Four bytes a pixel. It is measured before the next line, which loads the same file at its
    // full size as well.
    EXPECT_EQ(textures.liveBytes(), 4 * small->held.width * small->held.height);
    // The reduced copy is still alive here, yet it is not handed to a caller who asked for no
    // reduction.
    EXPECT_EQ(textures.load(wide)->held, Size(2048, 1024)) << "drawn at its own size";

    device.engine().stage.add<Image>(small, drawn)->moveTo(Screen::center);
    EXPECT_THAT(middleOf(device.render()), testing::ElementsAreArray(red));
}

TEST_F(DocumentTextures, AreDrawnFromTheFileThatTheyNameAndNoOtherBesideIt) {
    // On this dense screen, a name like a variant's may well be that of another picture.
    ASSERT_TRUE(device.engine().screen.isHd());
    const File picture = document("pic.png");
    place(picture.name, plainPng(8, 8, red));
    place("pic-hd.png", plainPng(16, 16, blue));
    ASSERT_EQ(checkNow(picture), "8x8");
    // The variant is a file from outside too, so it gets a check of its own.
    ASSERT_EQ(checkNow(document("pic-hd.png")), "16x16");

    // Without a variant the red file must be drawn although a blue one with a likely name lies
    // beside it; the blue one is drawn only when it is asked for by name.
    for (const auto& [variant, colour] :
         {std::pair{std::optional<std::string>{}, red}, {std::optional<std::string>("pic-hd.png"), blue}}) {
        const auto texture = textures.load(picture, {.variant = variant});
        EXPECT_EQ(texture->name, picture.name);
        // The variant's 16x16 pixels stand for 8x8, so the layout is the same whichever file is
        // drawn.
        EXPECT_EQ(texture->size, Size(8, 8)) << "a variant has twice the pixels";
        auto image = device.engine().stage.add<Image>(texture, Size{100, 100});
        image->moveTo(Screen::center);
        EXPECT_THAT(middleOf(device.render()), testing::ElementsAreArray(colour));
        // Takes the image off the stage, so that the next round's colour can come from its own
        // image alone.
        image.remove();
    }
}

/// In real time, where nothing waits for the pictures' work.
class RealTimeTextures : public DocumentTextures {
protected:
    RealTimeTextures() : DocumentTextures({.waitsForPictures = false}) {}

    /// Lets the work under way end, however long it takes, and then takes a step.
    void stepAfterTheWork() {
        // The order matters: answers are handed over on a step, so a step taken before the work
        // has ended would bring none.
        finishPictureWork(device.engine().pictureWork);
        device.wait(stepDuration);
    }
};

TEST_F(RealTimeTextures, AreCheckedWhileTheStepsGoOnAndAnsweredOnALaterOne) {
    Engine& engine = device.engine();
    const File icon = document("icon.png");
    place(icon.name, plainPng(8, 8));
    // Keeps the picture work occupied, so that the check cannot be finished before the release
    // below.
    BusyPictureWork busy(engine.pictureWork);
    std::optional<std::string> answer;
    textures.check(engine.stage, icon, largestPicture,
                   [&](std::optional<Size> size) { answer = describe(size); });
    bool isAnsweredToTheGone = false;
    // A second check belongs to a group that is removed before the work is done; its answer must
    // be dropped with its owner.
    auto gone = engine.stage.addGroup();
    textures.check(*gone, icon, largestPicture, [&](std::optional<Size>) { isAnsweredToTheGone = true; });
    gone.remove();

    int steps = 0;
    engine.stage.onFrame([&] { ++steps; });
    device.wait(1s);
    // A full second of steps went by, so none of them waited for the check.
    EXPECT_EQ(steps, 60);
    EXPECT_FALSE(answer);
    EXPECT_FALSE(textures.canLoad(icon));

    busy.release();
    stepAfterTheWork();
    EXPECT_EQ(answer, "8x8");
    EXPECT_TRUE(textures.canLoad(icon));
    // Some more steps, in which a late answer to the removed group would show itself.
    device.wait(100ms);
    EXPECT_FALSE(isAnsweredToTheGone);
}

TEST_F(RealTimeTextures, AreDrawnOnceTheyAreDecodedWithoutHoldingUpAFrame) {
    const File icon = document("icon.png");
    place(icon.name, plainPng(8, 8, red));
    bool isChecked = false;
    textures.check(device.engine().stage, icon, largestPicture,
                   [&](std::optional<Size>) { isChecked = true; });
    stepAfterTheWork();
    ASSERT_TRUE(isChecked);
    device.engine().stage.add<Image>(textures.load(icon), Size{100, 100})->moveTo(Screen::center);
    {
        BusyPictureWork busy(device.engine().pictureWork);
        // The frame is drawn without the picture, over the black background, and does not wait for
        // it.
        EXPECT_THAT(middleOf(device.render()), testing::ElementsAreArray(black));
    }
    finishPictureWork(device.engine().pictureWork);
    // Nothing was loaded or added again: the same image shows its picture once the work has ended.
    EXPECT_THAT(middleOf(device.render()), testing::ElementsAreArray(red));
}

TEST_F(RealTimeTextures, KeptPicturesAreWrittenAndFlushedAwayFromTheStep) {
    Engine& engine = device.engine();
    finishPictureWork(engine.pictureWork);  // Its threads are made now, and so flush as they may.
    const std::string picture = plainPng(8, 8, red);
    std::optional<KeptPicture> kept;
    // A step that flushed a file would wait for the disk, for whole frames when it is busy.
    withFailingCalls({{SYS_fsync, EIO}, {SYS_fdatasync, EIO}}, [&] {
        textures.keep(engine.stage, "icon.png", picture, largestPicture,
                      [&](KeptPicture answer) { kept = answer; });
        stepAfterTheWork();
    });
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->outcome, KeptPicture::Outcome::kept);
    EXPECT_EQ(kept->pixels, Size(8, 8));
    EXPECT_EQ(files.read(document("icon.png")), picture);
    // Keeping includes the check, so the file can be loaded without another one.
    EXPECT_EQ(textures.verdictOn(document("icon.png")), true) << "known as checked";
}

TEST_F(RealTimeTextures, KeptPicturesAreSettledWhenNobodyWaitsForTheAnswerAnyMore) {
    Engine& engine = device.engine();
    auto gone = engine.stage.addGroup();
    int answers = 0;
    // One file can be written; the other cannot, as its folder does not exist.
    for (const char* name : {"icon.png", "missing/icon.png"})
        textures.keep(*gone, name, plainPng(8, 8), largestPicture, [&](KeptPicture) { ++answers; });
    finishPictureWork(engine.pictureWork);
    EXPECT_THAT(device.host().console, testing::IsEmpty()) << "said only on a step";
    // The owner goes only after the work has ended, so the file is already written; what is left
    // for the step is to record the verdict and to report the failure, both of which happen
    // without an owner.
    gone.remove();
    device.wait(stepDuration);
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(textures.verdictOn(document("icon.png")), true) << "the version written is known as checked";
    EXPECT_THAT(device.host().console, testing::ElementsAre("Could not save " + device.documents() +
                                                            "/missing/icon.png: No such file or directory."));
}

TEST_F(DocumentTextures, KeepWritesNothingForAnOwnerGoneInTheStepInWhichItBegan) {
    Engine& engine = device.engine();
    auto gone = engine.stage.addGroup();
    bool isAnswered = false;
    textures.keep(*gone, "icon.png", plainPng(8, 8), largestPicture, [&](KeptPicture) { isAnswered = true; });
    // Removed before any step has passed since the call, unlike in the test above, where the
    // writing was over by then.
    gone.remove();
    // However quick the threads are, so that a scripted run leaves the same files on any machine.
    finishPictureWork(engine.pictureWork);
    device.wait(100ms);
    EXPECT_FALSE(isAnswered);
    EXPECT_FALSE(files.exists(document("icon.png")));
}

TEST(PictureWork, StartsWorkInTurnOnlyWhileItFitsInTheBudgetAndALargerPieceAlone) {
    constexpr double budget = PictureWork::memoryBudget;
    // The first two fill the budget exactly. The third fits once the first has ended, the fourth
    // is twice the budget and must wait until nothing else is held, and the last two are small but
    // may not overtake it.
    const double sizes[]{budget / 2, budget / 2, budget / 4, 2 * budget, 1, budget / 2};
    constexpr size_t count = std::size(sizes);
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<size_t> begun;
    std::vector<double> heldWhenBegun(count);
    double held = 0;
    // This and all else that the jobs refer to is declared outside the block, so it outlives the
    // work and its threads.
    std::array<std::promise<void>, count> letGo;
    {
        PictureWork work(false);
        for (size_t piece = 0; piece < count; ++piece)
            work.start(std::make_shared<PictureJob<bool>>(
                [&, piece, going = letGo[piece].get_future().share()](const PictureWork::Admit& admit) {
                    // Waits for room; what follows runs only once the piece has been let in.
                    admit(sizes[piece]);
                    {
                        const std::scoped_lock lock(mutex);
                        begun.push_back(piece);
                        // Notes the sum with this piece included, under the lock, so that each
                        // piece sees a consistent total.
                        heldWhenBegun[piece] = held += sizes[piece];
                    }
                    changed.notify_all();
                    going.wait();
                    const std::scoped_lock lock(mutex);
                    // Taken off before the job returns and its room is given back; otherwise the
                    // next piece could begin while this one was still counted.
                    held -= sizes[piece];
                    return true;
                }));
        // However long a loaded machine takes to begin them.
        const auto untilBegun = [&](size_t pieces) {
            std::unique_lock lock(mutex);
            // Gives false after a minute, so that a piece which never begins fails the test and
            // does not hang it.
            return changed.wait_for(lock, 60s, [&] { return begun.size() >= pieces; });
        };
        EXPECT_TRUE(untilBegun(2));
        letGo[0].set_value();
        // The third piece now runs beside the second: a half and a quarter of the budget.
        EXPECT_TRUE(untilBegun(3));
        letGo[1].set_value();
        letGo[2].set_value();
        EXPECT_TRUE(untilBegun(4)) << "the larger one waits for room, and no longer";
        letGo[3].set_value();
        EXPECT_TRUE(untilBegun(count)) << "nor do those behind it";
        // The first four have been let go above, and a promise can be fulfilled only once.
        for (size_t piece = 4; piece < count; ++piece) letGo[piece].set_value();
    }
    EXPECT_THAT(begun, testing::ElementsAre(0, 1, 2, 3, 4, 5));
    for (size_t piece = 0; piece < count; ++piece)
        EXPECT_TRUE(heldWhenBegun[piece] <= budget || heldWhenBegun[piece] == sizes[piece])
            << piece << " began beside " << (heldWhenBegun[piece] - sizes[piece]) / budget
            << " of the budget";
}

TEST(PictureWork, EndsWithItsEngineWhateverIsUnderWay) {
    const std::string picture = plainPng(2048, 2048);
    int answers = 0;
    {
        // The device ends with this block, with no step taken since the checks began, so none of
        // them may be answered.
        TestDevice device({.waitsForPictures = false});
        ASSERT_TRUE(device.engine().files.write("big.png", picture));
        // More than there are threads, so that some have not begun when the engine ends.
        for (int check = 0; check < 8; ++check)
            device.engine().textures.check(device.engine().stage, document("big.png"), largestPicture,
                                           [&](std::optional<Size>) { ++answers; });
    }
    EXPECT_EQ(answers, 0);
}

/// What befalls a document between its check and its drawing.
struct Change {
    std::string name;
    std::function<void(const std::string& path)> apply;
    // True only where the file is left as it was checked; otherwise a broken image is expected.
    bool isDrawn = false;
};

// Found by the test library through its name and argument; the tests are named after it, so a
// change's name must be unique and made of letters and digits.
void PrintTo(const Change& change, std::ostream* out) {
    *out << change.name;
}

std::vector<Change> changes() {
    return {
        {"None", [](const std::string&) {}, true},
        {"RewrittenInPlace",
         [](const std::string& path) {
             struct stat before {};
             ASSERT_EQ(stat(path.c_str(), &before), 0);
             const std::string bytes = plainPng(8, 8, blue);
             // The blue picture must be as long as the red one, or the change would show in the
             // file's size.
             ASSERT_EQ(bytes.size(), static_cast<size_t>(before.st_size));
             // Opened without truncating, so the file stays the same one and its bytes are merely
             // overwritten.
             const int file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
             ASSERT_EQ(pwrite(file, bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
             close(file);
             const timespec times[]{before.st_atim, before.st_mtim};
             // With size and times as before, neither can tell that the content is new.
             ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
         }},
        {"ReplacedByOneLargerThanItWasCheckedFor",
         [](const std::string& path) {
             const TemporaryDirectory folder;
             folder.write("large.png", plainPng(2048, 2048, blue));
             // Takes the checked file's place in one move. Its side of 2048 is over the 1024 that
             // the check allowed.
             fs::rename(folder.path() + "/large.png", path);
         }},
        {"ReplacedByAPipe",
         [](const std::string& path) {
             fs::remove(path);
             // The old file had to go first, since a pipe cannot be made over an existing path.
             // Opening a pipe to read normally blocks until somebody writes to it, so a careless
             // read would hang here.
             ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
         }},
    };
}

class ChangedDocuments : public testing::TestWithParam<Change> {};

TEST_P(ChangedDocuments, AreDrawnOnlyAsTheyWereChecked) {
    std::vector<std::string> errors;
    TestDevice device({.onError = [&](const std::string& error) { errors.push_back(error); }});
    Engine& engine = device.engine();
    const File icon = document("icon.png");
    ASSERT_TRUE(engine.files.write(icon.name, plainPng(8, 8, red)));
    bool isPicture = false;
    engine.textures.check(engine.stage, icon, 1024,
                          [&](std::optional<Size> size) { isPicture = size.has_value(); });
    device.wait(stepDuration);
    ASSERT_TRUE(isPicture);
    // Loaded before the change but not yet drawn, so the change falls between the two.
    engine.stage.add<Image>(engine.textures.load(icon, {.largestSide = 1024}), Size{100, 100})
        ->moveTo(Screen::center);

    GetParam().apply(engine.files.pathOf(icon).value());
    // The blue of a replaced file must never appear: a changed document leaves the background
    // black.
    EXPECT_THAT(middleOf(device.render()), testing::ElementsAreArray(GetParam().isDrawn ? red : black));
    if (GetParam().isDrawn)
        EXPECT_THAT(errors, testing::IsEmpty());
    else
        EXPECT_THAT(errors, testing::ElementsAre("Broken image: icon.png"));
}

INSTANTIATE_TEST_SUITE_P(, ChangedDocuments, testing::ValuesIn(changes()), testing::PrintToStringParamName());

TEST(Resources, ThatCannotBeOpenedAreSaidWithTheSystemsReasonNotAsMissingOrBroken) {
    std::vector<std::string> errors;
    TestDevice device({.onError = [&](const std::string& error) { errors.push_back(error); }});
    Engine& engine = device.engine();
    // As when the process has no descriptor left.
    withFailingCalls({{SYS_open, EMFILE}, {SYS_openat, EMFILE}}, [&] {
        engine.textures.load("images/axe.png");
        engine.fonts.measure("fonts/OpenSans-Bold.ttf", 20, "Ashvolo");
        SDL_TLSCleanup();  // The font's loader keeps the thread's last error until it is let go.
    });
    engine.textures.load("images/nowhere.png");
    engine.fonts.measure("fonts/nowhere.ttf", 20, "Ashvolo");
    // The order is that of the calls, with one message for each.
    EXPECT_THAT(errors,
                testing::ElementsAre("Unreadable image: images/axe.png (Too many open files)",
                                     "Unreadable font: fonts/OpenSans-Bold.ttf (Too many open files)",
                                     "Missing image: images/nowhere.png", "Missing font: fonts/nowhere.ttf"));
}

}  // namespace
}  // namespace ashvolo
