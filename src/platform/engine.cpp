/*
 * Drives the services through one fixed order per step and passes system and runtime events to
 * their listeners. Listeners run through guard(), so an exception in one does not stop the rest.
 * Removed nodes wait in a list that is emptied at the end of a step, on clearing the stage and on
 * destruction.
 */
#include "platform/engine.hpp"

#include <ctime>
#include <utility>

#include "platform/json.hpp"

namespace ashvolo {
namespace {

std::tm localTime(std::time_t time) {
    std::tm local{};
    localtime_r(&time, &local);
    return local;
}

}  // namespace

int& listenerCount(Engine& engine) {
    return engine.counts_.listeners;
}

// Messages from the files go straight to the host, so isConsoleOn does not silence them.
Engine::Engine(Host& host, const EngineOptions& options)
    : host(host),
      device(options.device),
      screen(device),
      files(options.resources, options.documents, options.documentsFolder,
            [&host](std::string_view line) { host.writeConsole(line); }),
      pictureWork(options.waitsForPictures),
      textures(*this, pictureWork),
      fonts(*this),
      scheduler(*this),
      http(options.network),
      audio(*this),
      physics(*this),
      input(*this),
      root(*this),
      stage(*root.addGroup()),
      scenes(*this),
      alerts(*this) {}

// Frees the nodes while the services still exist, since members are destroyed only after this
// body.
Engine::~Engine() {
    root.removeChildren();
    freeRemovedNodes();
}

void Engine::step() {
    if (isSuspended_) return;
    // Counted first, so callbacks in the first step already see now() at one stepDuration.
    ++steps_;
    http.poll();
    textures.poll();
    scheduler.runTimers();
    scheduler.runTweens();
    frame_.forEach([this](const Callback& listener) { guard(listener); });
    physics.step();
    audio.step();
    freeRemovedNodes();
}

Date Engine::today() const {
    const std::tm local = localTime(wallClock());
    // tm counts years from 1900 and months from 0: 124 and 0 become 2024 and 1.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::chrono::seconds Engine::utcOffset() const {
    return std::chrono::seconds(localTime(wallClock()).tm_gmtoff);
}

void Engine::sendSystemEvent(SystemEvent event) {
    if (event == SystemEvent::applicationSuspend || event == SystemEvent::applicationResume) {
        const bool suspends = event == SystemEvent::applicationSuspend;
        // A repeated suspend or resume stops here, and listeners hear only real changes.
        if (suspends == isSuspended_) return;
        if (suspends) input.cancelAllTouches();
        isSuspended_ = suspends;
        audio.setSuspended(suspends);
    }
    systemEvent_.forEach([&](const auto& listener) { guard([&] { listener(event); }); });
}

void Engine::dispatchEvent(const Json& event) {
    // Looked up without inserting, so events nobody listens for leave no entries behind.
    const auto found = runtimeEvents_.find(asString(member(event, "name")).value_or(""));
    if (found == runtimeEvents_.end()) return;
    found->second.forEach([&](const auto& listener) { guard([&] { listener(event); }); });
}

void Engine::print(std::string_view line) {
    if (isConsoleOn) host.writeConsole(line);
}

void Engine::reportError(const std::string& message) {
    host.reportError(message);
}

void Engine::handleEscaped(const std::exception& error) {
    if (!unhandledError.offer(error.what())) reportError(error.what());
}

void Engine::clearStage() {
    // The stage's first child stays, as it holds the scenes; the others move down to index 1 as
    // each is removed.
    scenes.current().remove();
    while (stage.numChildren() > 1) stage.child(1).remove();
    freeRemovedNodes();
}

// Swaps the list out before destroying it, so a destructor may add nodes to the fresh one; repeats
// until none are added.
void Engine::freeRemovedNodes() {
    while (!removed_.empty()) std::exchange(removed_, {});
}

LiveCounts Engine::liveCounts() const {
    LiveCounts counts = counts_;
    counts.bodies = physics.bodyCount();
    counts.textures = textures.liveCount();
    return counts;
}

}  // namespace ashvolo
