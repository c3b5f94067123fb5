/*
 * Ties the shared record list to the store and leaves the stamina arithmetic to the functions of
 * stamina.h.
 */
#include "journey/unicorn_team.h"

#include "game/store_keys.h"
#include "journey/stamina.h"

namespace quill {

void UnicornTeam::buildFor(const engine::Store& store) {
    m_list = buildUnicornList(unicornRecordsFor(store.get(keys::NumberOfUnicorns)));
}

void UnicornTeam::takeStored(const engine::Store& store) {
    // Without a stored list the present one stays, so m_list is not set to null here; tire and
    // restoreAll dereference it untested.
    if (engine::ListPtr stored = store.get(keys::unicorns).list()) m_list = stored;
}

void UnicornTeam::putInStore(engine::Store& store) const { store.set(keys::unicorns, m_list); }

int UnicornTeam::tire(double pace, double& count, double dtSeconds) {
    return stepUnicornStamina(*m_list, pace, count, dtSeconds);
}

void UnicornTeam::restoreAll() { restoreAllUnicorns(*m_list); }

}  // namespace quill
