// Takes any bytes as the saved record, reads them as the game does when it starts, plays a little on the
// record and saves it: nothing may crash, a save that fails must leave the record as it was, and what a
// save wrote must read back as what was played.
#include <cstdlib>

#include "core/session.hpp"
#include "platform/json.hpp"

namespace ashvolo {
namespace {

void require(bool condition) {
    if (!condition) std::abort();
}

/// What a little play changes: a coin, a wardrobe item, the player.
void play(Session& session) {
    session.coins = saturatingAdd(session.coins, 1);
    session.solvedMinigames = saturatingAdd(session.solvedMinigames, 1);
    session.unlockedItems.push_back("girl-pirate");
    session.gender = opposite(playerGender(session));
}

bool samePlay(const Session& a, const Session& b) {
    return a.coins == b.coins && a.solvedMinigames == b.solvedMinigames && a.unlockedItems == b.unlockedItems &&
           a.gender == b.gender;
}

void readAndSave(std::string_view bytes) {
    const auto record = parseJson(bytes);
    if (!record || !record->is_object()) return;  // The game sets it aside and starts a new record.

    // Nothing changed, nothing written: the record comes back as it stood.
    require(encodeSession(decodeSession(*record)) == *record);

    Session session = decodeSession(*record);
    play(session);
    require(!writeSession(session, [](const std::string&) { return false; }));
    require(*session.source == *record);

    std::string saved;
    require(writeSession(session, [&saved](const std::string& text) {
        saved = text;
        return true;
    }));
    const auto reread = parseJson(saved);
    require(reread && reread->is_object());
    require(samePlay(decodeSession(*reread), session));
}

}  // namespace
}  // namespace ashvolo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    ashvolo::readAndSave({reinterpret_cast<const char*>(data), size});
    return 0;
}
