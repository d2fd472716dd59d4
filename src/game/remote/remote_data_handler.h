// At the start of the game, copies each remote record, fetched or default, into the settings or the controller that it
// tunes.
#pragma once

#include <memory>

#include "game/root/game_behaviour.h"

class IRemoteSettingsController;
struct RemoteData;

class RemoteDataHandler : public GameBehaviour {
public:
    RemoteDataHandler();
    ~RemoteDataHandler() override;

    void ReadRemoteData();

    // Reports whether the arena is on, and the player's segment.
    void AnalyticsReady();

private:
    void OnInitialize() override;

    // The record's data after it has read its key. `target` names what it is for, in the log.
    template <class Record>
    const auto& Read(Record& record, std::string_view target);
    // Only a record fetched in this start, else none.
    template <class Record>
    const auto* Fetched(Record& record, std::string_view target);

    std::unique_ptr<RemoteData> remoteData;
    IRemoteSettingsController* remoteController = nullptr;
};
