// Picture files as the game sees them. Only the headers of its own are read here. A document came from
// outside: it is checked by a decode away from the step, and only the version of it that was checked is
// drawn. The renderer decodes a picture when it first draws it, so a run without drawing plays the same game.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/display/picture_file.hpp"
#include "platform/display/picture_work.hpp"
#include "platform/files.hpp"
#include "platform/task.hpp"

namespace ashvolo {

class Engine;
class Owner;

/// What a document's picture was checked as.
struct CheckedVersion {
    File file;             ///< The variant that is drawn.
    FileIdentity version;  ///< No other is drawn.
    int largestSide = largestPicture;
};

/// Shared by its users and released with the last of them.
struct Texture {
    std::string name{};  ///< As the game asked for it, without "-hd".
    std::string path{};  ///< Of the variant that is drawn; empty when there is no such picture.
    Size size{};         ///< In stage units.
    Size pixels{};       ///< Of the file.
    Size held{};         ///< Decoded to: for a document, no more than it is drawn at.
    std::optional<CheckedVersion> document{};
};

/// The texture's picture as it is drawn, on any thread: a document only in the version that was checked, and
/// reduced to the pixels that it is held at. With `admit`, a document is decoded once that lets it.
std::optional<Bitmap> decodeTexture(const Files& files, const Texture& texture,
                                    const PictureWork::Admit& admit = {});

/// What a document is taken for.
struct PictureLimits {
    int largestSide = largestPicture;
    /// The largest size, in stage units, at which it is drawn, so that no more is held: its whole size when
    /// absent.
    std::optional<Size> drawnAt{};
    /// The name of the document that holds it on this screen, when that is another than its own: the variant
    /// that was fetched for it, which has twice its pixels. A document is drawn from that file, and never
    /// from one that merely stands beside it under a name like a variant's.
    std::optional<std::string> variant{};
};

/// The answer of Textures::check().
struct CheckedPicture {
    enum class Outcome {
        picture,
        notAPicture,  ///< Nor is there such a file.
        tooLarge,     ///< Of a side longer than was asked for.
        outOfMemory,  ///< It could not be decoded for want of memory: it may well be a picture.
    };
    Outcome outcome = Outcome::notAPicture;
    Size pixels{};  ///< Of a picture.

    /// The picture's size, or nothing, for those to whom the rest is all one.
    operator std::optional<Size>() const {
        return outcome == Outcome::picture ? std::optional(pixels) : std::nullopt;
    }
};

/// The answer of Textures::keep().
struct KeptPicture {
    enum class Outcome { kept, notAPicture, tooLarge, outOfMemory, notWritten };
    Outcome outcome = Outcome::notAPicture;
    Size pixels{};  ///< Of one that was kept.
};

class Textures {
public:
    Textures(Engine& engine, PictureWork& work) : engine_(engine), work_(work) {}

    /// One of the game's own pictures takes its "-hd" variant on a dense screen when there is one; a
    /// document, the variant that `limits` name. A picture that is missing or broken, or a document that was
    /// not checked as it is now, is reported, once, and gives a texture that draws nothing.
    std::shared_ptr<const Texture> load(const File& file, const PictureLimits& limits = {});
    /// Whether load() would succeed, with no side of the picture longer than `largestSide`. Nothing is
    /// decoded here: a document must have been checked, in the version that it is now.
    bool canLoad(const File& file, int largestSide = largestPicture) {
        return canLoad(file, {.largestSide = largestSide});
    }
    bool canLoad(const File& file, const PictureLimits& limits);
    /// Whether the document as it is now was checked and found a picture that decodes with no side longer
    /// than `largestSide`: false where there is no such file, and nothing while it is not known.
    std::optional<bool> verdictOn(const File& file, int largestSide = largestPicture) const;

    /// Checks the document as it is now, away from the step: the answer, on a later step, is the picture's
    /// size, or why it is no picture that decodes with no side longer than `largestSide`. A version checked
    /// before is not decoded again, and one too large is refused unseen. Nothing is learnt of one that could
    /// not be decoded for want of memory, which is said on the console, once for each file until it is
    /// checked, nor of one that could not be read, which is answered as none: the next check decodes either.
    Request check(Owner& owner, const File& file, int largestSide,
                  std::function<void(CheckedPicture)> answer);
    /// Checks the bytes as check() does a file, and writes them to the document `name` only when they are
    /// such a picture, both away from the step, which hears only how it went, or answers why not. The
    /// version written is then known as checked, even when nobody waits for the answer any more.
    Request keep(Owner& owner, const std::string& name, std::string bytes, int largestSide,
                 std::function<void(KeptPicture)> answer);
    /// Hands the answers that are ready to their owners, each on a step after the one in which its check
    /// began. A scripted run waits for them all first.
    void poll();

    /// The pixels that a picture of `pixels` is held at when drawn at most `drawnAt` on the stage: as many as
    /// the screen shows of it, on either axis.
    Size heldSize(Size pixels, std::optional<Size> drawnAt) const;
    /// The outline of the picture's opaque area, in stage units from its top-left corner, with
    /// details smaller than `coarseness` left out.
    std::vector<Point> traceOutline(const File& file, double coarseness);

    int liveCount() const;
    /// What the live textures take when decoded: those of one directory alone where it is named.
    size_t liveBytes(std::optional<Directory> directory = {}) const;

private:
    struct Entry {
        std::optional<Texture> facts;
        std::weak_ptr<const Texture> shared;
        bool wasReported = false;
    };

    /// What was learnt of one version of a file.
    struct Findings {
        std::optional<PictureHeader> header;
        std::optional<bool> decodes;  ///< Unknown until it is asked for with a side that it fits in.

        std::optional<bool> verdict(int largestSide) const;
        /// Of a verdict that is known.
        CheckedPicture answer(int largestSide) const;
    };

    /// What a check found, away from the step.
    struct Finding {
        std::optional<FileIdentity> identity;  ///< Of what was read or written, when it could be.
        Findings findings;
        std::optional<Undecoded> failure{};  ///< Why it is no such picture, or is not known to be one.
        std::optional<FileChange> kept{};    ///< By keep(), when it wrote.
    };

    struct Check;

    /// The variant of a file that is drawn on this screen.
    File chosen(const File& file, const PictureLimits& limits) const;
    std::optional<Texture> inspect(const File& file, const PictureLimits& limits) const;
    /// The error that reports a picture that load() cannot give.
    std::string whyNot(const File& file, const PictureLimits& limits) const;
    /// Of the file as it is now; null when it has not been checked.
    const Findings* findingsOn(const File& file) const;
    /// On a later step: `finish` runs once the job is done, if there is one, and `settle` just before it, or
    /// alone once the job is done when the owner went while it was under way.
    Request answerLater(Owner& owner, std::shared_ptr<PictureWork::Job> job, Callback settle,
                        Callback finish);
    void give(Check& check);
    /// Whether the check has ended. The work of one whose owner went is dropped, unless it has begun: that is
    /// settled once it is done.
    bool forget(Check& check);
    /// Decodes the bytes only to learn whether they are a picture with no side longer than `largestSide`,
    /// once `admit` has let in what that holds.
    static Finding find(std::string_view bytes, int largestSide, const PictureWork::Admit& admit);
    /// Keeps what was found of a version that was read.
    void learn(const Finding& finding);
    /// Once for each file, until a check of it has an answer.
    void sayShortOfMemory(const File& file, std::string_view consequence);
    void forgetShortOfMemory(const File& file);

    Engine& engine_;
    PictureWork& work_;
    std::unordered_map<std::string, Entry> resources_, documents_;
    std::map<FileIdentity, Findings> checked_;
    std::vector<std::shared_ptr<Check>> checks_;  ///< In the order in which they began.
    /// Of work whose owner went while it was under way, with what settles it.
    std::vector<std::pair<std::shared_ptr<PictureWork::Job>, Callback>> unsettled_;
    std::set<std::string> saidShortOfMemory_;  ///< Their paths.
};

}  // namespace ashvolo
