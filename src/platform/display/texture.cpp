#include "platform/display/texture.hpp"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>

#include "platform/display/outline.hpp"
#include "platform/engine.hpp"

namespace ashvolo {
namespace {

File hdVariant(File file) {
    file.name.insert(std::min(file.name.rfind('.'), file.name.size()), "-hd");
    return file;
}

/// A check holds no more than this of the picture: only whether it decodes is wanted.
constexpr Size checkedFit{1, 1};

}  // namespace

std::optional<Bitmap> decodeTexture(const Files& files, const Texture& texture,
                                    const PictureWork::Admit& admit) {
    if (texture.path.empty()) return {};
    if (!texture.document) return decodeBitmap(texture.path).bitmap;
    // Through the documents folder, never waiting, and only the version that was checked.
    const FileContents contents = files.readWhole(texture.document->file, largestPictureBytes);
    if (!contents.bytes || contents.identity != texture.document->version) return {};
    if (const auto header = pictureHeaderOf(*contents.bytes); header && admit)
        admit(contents.bytes->size() + decodingBytes(*header, texture.held));
    return decodeBitmapBytes(*contents.bytes, texture.document->largestSide, texture.held).bitmap;
}

/// A check under way, or one whose answer was known and waits for the next step.
struct Textures::Check : TaskState {
    Check(Engine& engine, std::shared_ptr<PictureWork::Job> job, Callback settle, Callback finish)
        : TaskState(listenerCount(engine)),
          job(std::move(job)),
          settle(std::move(settle)),
          finish(std::move(finish)),
          startedAt(engine.now()) {}

    std::shared_ptr<PictureWork::Job> job;  ///< None for an answer that was known.
    Callback settle, finish;
    Duration startedAt;
    bool isGiven = false;  ///< Its job, to the threads.
};

std::optional<bool> Textures::Findings::verdict(int largestSide) const {
    // One too large is refused unseen: decoding it would cost what the limit is there to spare.
    if (!header || !isAffordable(header->pixels, largestSide)) return false;
    return decodes;
}

CheckedPicture Textures::Findings::answer(int largestSide) const {
    using Outcome = CheckedPicture::Outcome;
    if (verdict(largestSide) == true) return {Outcome::picture, header->pixels};
    const bool isTooLarge = header && std::max(header->pixels.width, header->pixels.height) > largestSide;
    return {isTooLarge ? Outcome::tooLarge : Outcome::notAPicture};
}

File Textures::chosen(const File& file, const PictureLimits& limits) const {
    // A document is drawn from the file that was fetched for it, which its user names: any other beside it
    // may have been fetched for another picture, or for none.
    if (file.directory == Directory::documents) return limits.variant ? document(*limits.variant) : file;
    const Files& files = engine_.files;
    const File hd = hdVariant(file);
    const bool isHd = (engine_.screen.isHd() || !files.exists(file)) && files.exists(hd);
    return isHd ? hd : file;
}

const Textures::Findings* Textures::findingsOn(const File& file) const {
    // Where there is no file, it is known that there is no picture.
    static const Findings nothing{};
    const auto identity = engine_.files.identify(file);
    if (!identity) return &nothing;
    const auto found = checked_.find(*identity);
    return found == checked_.end() ? nullptr : &found->second;
}

std::optional<Texture> Textures::inspect(const File& file, const PictureLimits& limits) const {
    const File variant = chosen(file, limits);
    const auto path = engine_.files.pathOf(variant);
    if (!path) return {};
    const double unitsPerPixel = variant.name == file.name ? 1 : 0.5;
    if (file.directory == Directory::resources) {
        const auto header = readPictureHeader(*path);
        if (!header || !isAffordable(header->pixels, largestPicture)) return {};
        return Texture{file.name, *path, header->pixels * unitsPerPixel, header->pixels, header->pixels};
    }

    // A document came from outside: a good header says nothing about the rest of it.
    const auto identity = engine_.files.identify(variant);
    const auto found = identity ? checked_.find(*identity) : checked_.end();
    if (found == checked_.end() || found->second.verdict(limits.largestSide) != true) return {};
    const Size pixels = found->second.header->pixels;
    return Texture{.name = file.name,
                   .path = *path,
                   .size = pixels * unitsPerPixel,
                   .pixels = pixels,
                   .held = heldSize(pixels, limits.drawnAt),
                   .document = CheckedVersion{variant, *identity, limits.largestSide}};
}

std::shared_ptr<const Texture> Textures::load(const File& file, const PictureLimits& limits) {
    const bool isResource = file.directory == Directory::resources;
    const auto [place, isNew] = (isResource ? resources_ : documents_).try_emplace(file.name);
    Entry& entry = place->second;
    auto shared = entry.shared.lock();
    // Resources never change. A document may have, and is drawn only as it was checked; a user that draws it
    // otherwise than those before gets a texture of its own.
    if (isNew || !isResource) entry.facts = inspect(file, limits);
    const auto isSame = [](const Texture& a, const Texture& b) {
        return a.path == b.path && a.held == b.held && a.document->version == b.document->version &&
               a.document->largestSide == b.document->largestSide;
    };
    if (shared && (isResource || (entry.facts && isSame(*shared, *entry.facts)))) return shared;

    if (!entry.facts && !std::exchange(entry.wasReported, true)) engine_.reportError(whyNot(file, limits));
    shared = std::make_shared<const Texture>(entry.facts.value_or(Texture{.name = file.name}));
    entry.shared = shared;
    return shared;
}

std::string Textures::whyNot(const File& file, const PictureLimits& limits) const {
    // A document that is there was not checked as it is now.
    if (file.directory == Directory::documents)
        return (engine_.files.exists(chosen(file, limits)) ? "Broken image: " : "Missing image: ") +
               file.name;
    const auto failure = engine_.files.openFailure(file);
    return failure ? unreadResource("image", file.name, *failure) : "Broken image: " + file.name;
}

bool Textures::canLoad(const File& file, const PictureLimits& limits) {
    if (file.directory == Directory::documents) return inspect(file, limits).has_value();
    const auto [place, isNew] = resources_.try_emplace(file.name);
    if (isNew) place->second.facts = inspect(file, {});
    return place->second.facts && isAffordable(place->second.facts->pixels, limits.largestSide);
}

std::optional<bool> Textures::verdictOn(const File& file, int largestSide) const {
    const Findings* findings = findingsOn(file);
    if (!findings) return {};
    return findings->verdict(largestSide);
}

Request Textures::check(Owner& owner, const File& file, int largestSide,
                        std::function<void(CheckedPicture)> answer) {
    if (const Findings* known = findingsOn(file); known && known->verdict(largestSide).has_value())
        return answerLater(owner, {}, {}, [answer = std::move(answer), checked = known->answer(largestSide)] {
            answer(checked);
        });

    const Files& files = engine_.files;
    auto job =
        std::make_shared<PictureJob<Finding>>([&files, file, largestSide](const PictureWork::Admit& admit) {
            FileContents contents = files.readWhole(file, largestPictureBytes);
            // A read that fails says nothing of the file, which is tried again by the next check.
            if (!contents.bytes) return Finding{};
            Finding finding = find(*contents.bytes, largestSide, admit);
            finding.identity = contents.identity;
            return finding;
        });
    return answerLater(owner, job, {}, [this, job, file, largestSide, answer = std::move(answer)] {
        const std::optional<Finding>& finding = job->result();
        // There is none when the work itself ran out of memory.
        if (!finding || finding->failure == Undecoded::outOfMemory) {
            sayShortOfMemory(file, "It is checked again when it is next needed.");
            return answer({CheckedPicture::Outcome::outOfMemory});
        }
        if (!finding->identity) return answer({});
        learn(*finding);
        forgetShortOfMemory(file);
        answer(finding->findings.answer(largestSide));
    });
}

Request Textures::keep(Owner& owner, const std::string& name, std::string bytes, int largestSide,
                       std::function<void(KeptPicture)> answer) {
    const Files& files = engine_.files;
    auto job = std::make_shared<PictureJob<Finding>>(
        [&files, name, bytes = std::move(bytes), largestSide](const PictureWork::Admit& admit) {
            Finding finding = find(bytes, largestSide, admit);
            // Written only once it has decoded, so that no file that is no picture ever stands under the
            // name, even for a while; and here, because flushing it to the disk may take longer than several
            // frames.
            if (!finding.failure) {
                finding.kept = files.writeQuietly(name, bytes);
                finding.identity = finding.kept->written;
            }
            return finding;
        });
    const auto settle = [this, job, name] {
        const std::optional<Finding>& finding = job->result();
        if (!finding || !finding->kept) return;
        engine_.files.tell(name, *finding->kept);
        if (finding->identity) learn(*finding);
    };
    return answerLater(owner, job, settle, [this, job, name, answer = std::move(answer)] {
        using Outcome = KeptPicture::Outcome;
        const std::optional<Finding>& finding = job->result();
        // What could not be checked is not kept either: no file that is no picture ever stands under the
        // name.
        if (!finding || finding->failure == Undecoded::outOfMemory) {
            sayShortOfMemory(document(name), "It was not saved.");
            return answer({Outcome::outOfMemory});
        }
        if (finding->failure == Undecoded::tooLarge) return answer({Outcome::tooLarge});
        if (finding->failure) return answer({Outcome::notAPicture});
        forgetShortOfMemory(document(name));
        if (!*finding->kept) return answer({Outcome::notWritten});
        answer({Outcome::kept, finding->findings.header->pixels});
    });
}

Request Textures::answerLater(Owner& owner, std::shared_ptr<PictureWork::Job> job, Callback settle,
                              Callback finish) {
    auto check = std::make_shared<Check>(engine_, std::move(job), std::move(settle), std::move(finish));
    owner.adopt(check);
    if (check->hasEnded()) return {};
    // A scripted run gives it to the threads on its next step (see poll()).
    if (check->job && !work_.waitsForWork()) give(*check);
    checks_.push_back(check);
    return Request(check);
}

void Textures::give(Check& check) {
    check.isGiven = true;
    work_.start(check.job);
}

bool Textures::forget(Check& check) {
    if (!check.hasEnded()) return false;
    if (check.job) check.job->drop();
    if (check.settle && check.isGiven) unsettled_.emplace_back(check.job, std::move(check.settle));
    return true;
}

Textures::Finding Textures::find(std::string_view bytes, int largestSide, const PictureWork::Admit& admit) {
    Finding finding{.identity = {}, .findings = {pictureHeaderOf(bytes), {}}};
    // Decoded only once what that holds is admitted.
    if (const auto& header = finding.findings.header; header && isAffordable(header->pixels, largestSide))
        admit(bytes.size() + decodingBytes(*header, checkedFit));
    const Decoded decoded = decodeBitmapBytes(bytes, largestSide, checkedFit);
    if (!decoded.bitmap) finding.failure = decoded.failure;
    // One too large is known by its header for whatever side is asked for, and nothing is known of one that
    // could not be decoded for want of memory.
    if (decoded.bitmap || decoded.failure == Undecoded::notAPicture)
        finding.findings.decodes = decoded.bitmap.has_value();
    return finding;
}

void Textures::learn(const Finding& finding) {
    Findings& known = checked_[*finding.identity];
    if (!known.header) known.header = finding.findings.header;
    if (finding.findings.decodes) known.decodes = finding.findings.decodes;
}

void Textures::sayShortOfMemory(const File& file, std::string_view consequence) {
    const std::string path = engine_.files.pathOf(file).value_or(file.name);
    if (!saidShortOfMemory_.insert(path).second) return;
    engine_.host.writeConsole("Could not check the picture " + path + ": " + reasonOf(ENOMEM) + ". " +
                              std::string(consequence));
}

void Textures::forgetShortOfMemory(const File& file) {
    saidShortOfMemory_.erase(engine_.files.pathOf(file).value_or(file.name));
}

void Textures::poll() {
    const auto hasEnded = [this](const std::shared_ptr<Check>& check) { return forget(*check); };
    const auto settleDone = [this] {
        std::erase_if(unsettled_, [](const auto& work) {
            if (!work.first->isDone()) return false;
            work.second();
            return true;
        });
    };
    std::erase_if(checks_, hasEnded);
    // Those that began in this step, in the answer to a request say, are answered on the next.
    const auto isDue = [now = engine_.now()](const Check& check) { return check.startedAt < now; };
    if (work_.waitsForWork()) {
        // Given to the threads only now, so that the work of a check whose owner went in the step in which it
        // began never begins, however quick the threads are: what the work does is the same on any machine.
        for (const auto& check : checks_)
            if (check->job && isDue(*check) && !check->isGiven) give(*check);
        for (const auto& check : checks_)
            if (check->job && isDue(*check)) work_.waitFor(*check->job);
    }
    settleDone();

    // By index, because answers start checks.
    for (size_t i = 0, count = checks_.size(); i < count; ++i) {
        Check& check = *checks_[i];
        if (check.hasEnded() || !isDue(check) || (check.job && !check.job->isDone())) continue;
        check.end();
        if (const Callback settle = std::exchange(check.settle, {})) settle();
        engine_.guard([&check] { check.finish(); });
    }
    std::erase_if(checks_, hasEnded);
    settleDone();
}

Size Textures::heldSize(Size pixels, std::optional<Size> drawnAt) const {
    if (!drawnAt) return pixels;
    const double pixelsPerUnit = engine_.screen.pixelsPerUnit;
    const auto onScreen = [pixelsPerUnit](double units) { return std::ceil(units * pixelsPerUnit - 1e-6); };
    // Reduced evenly, and no further than either axis is shown.
    const double scale =
        std::max(onScreen(drawnAt->width) / pixels.width, onScreen(drawnAt->height) / pixels.height);
    return fittedSize(pixels, pixels * std::min(scale, 1.0));
}

std::vector<Point> Textures::traceOutline(const File& file, double coarseness) {
    const auto texture = load(file);
    const auto bitmap = decodeTexture(engine_.files, *texture);
    if (!bitmap) return {};
    const double unitsPerPixel = texture->size.width / bitmap->width;
    auto outline = simplifyOutline(outlineOf(*bitmap), coarseness / unitsPerPixel);
    for (Point& point : outline) point = point * unitsPerPixel;
    return outline;
}

int Textures::liveCount() const {
    const auto isLive = [](const auto& named) { return !named.second.shared.expired(); };
    return std::ranges::count_if(resources_, isLive) + std::ranges::count_if(documents_, isLive);
}

size_t Textures::liveBytes(std::optional<Directory> directory) const {
    double bytes = 0;
    const std::pair<Directory, const std::unordered_map<std::string, Entry>*> all[]{
        {Directory::resources, &resources_}, {Directory::documents, &documents_}};
    for (const auto& [of, entries] : all) {
        if (directory && of != *directory) continue;
        for (const auto& [name, entry] : *entries)
            if (const auto texture = entry.shared.lock())
                bytes += 4 * texture->held.width * texture->held.height;
    }
    return static_cast<size_t>(bytes);
}

}  // namespace ashvolo
