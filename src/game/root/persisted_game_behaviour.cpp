/*
 * Logs an unreadable stored record under the key it was saved with.
 */
#include "game/root/persisted_game_behaviour.h"

#include "framework/logging/dev_log.h"

void PersistedGameBehaviourBase::LogUnreadable() const {
    DevLog::LogError("Save", "The saved {0} could not be read, and starts anew", PersistedFieldName());
}
