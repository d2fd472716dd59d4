// A component with one record in the save. It loads the record when it is initialised and marks it dirty on every
// change; the root's save writes it only then.
#pragma once

#include <string>
#include <utility>

#include "framework/storage/base_save_controller.h"
#include "framework/storage/stored_record_types.h"
#include "game/root/game_behaviour.h"

class PersistedGameBehaviourBase : public GameBehaviour {
public:
    // The record's key in the save.
    virtual std::string PersistedFieldName() const = 0;

    bool IsDirty() const { return stateDirty; }
    // A component may also tell its listeners here that the record has changed.
    virtual void SetDirty() { MarkDirty(); }

    // Answers whether a stored record was found. Otherwise the record is a new one, and dirty.
    virtual bool LoadData() = 0;
    virtual void SaveData() = 0;

protected:
    void OnInitialize() override { LoadData(); }

    // Makes the record of a new game.
    virtual void InitializeData() = 0;

    void MarkDirty() { stateDirty = true; }
    void ClearDirty() { stateDirty = false; }
    // For a stored record that could not be read at all, which then starts anew.
    void LogUnreadable() const;

private:
    bool stateDirty = false;
};

template <class StateClass, std::derived_from<PersistedGameBehaviourBase> Base = PersistedGameBehaviourBase>
class PersistedGameBehaviour : public Base {
public:
    const StateClass& State() const { return record; }

    void SetState(StateClass value) {
        record = std::move(value);
        this->SetDirty();
    }

    bool LoadData() override {
        static_cast<void>(isStoredRecord);
        this->ClearDirty();
        auto stored = this->SaveGame().template GetObject<std::optional<StateClass>>(this->PersistedFieldName());
        if (stored) {
            record = std::move(*stored);
        } else {
            if (!this->SaveGame().GetString(this->PersistedFieldName()).empty()) {
                this->LogUnreadable();
                this->SaveGame().KeepUnreadable(this->PersistedFieldName());
            }
            record = StateClass{};
            InitializeData();
        }
        return stored.has_value();
    }

    void SaveData() override {
        if (!this->IsDirty()) return;
        this->SaveGame().SetObject(this->PersistedFieldName(), record);
        this->ClearDirty();
    }

protected:
    // Registers the key of the component's record before main, so that the save knows what it must hold there:
    //
    //     static inline const std::string saveKey = RecordKey("CurrencyManager");
    static std::string RecordKey(std::string key) { return StoredRecordTypes::RegisterKey<StateClass>(std::move(key)); }

    // The record is new and at its defaults here.
    void InitializeData() override { this->SetDirty(); }

    // The only way to change the record, so that no change can go unmarked: Edit().avatar = id. It marks the record
    // for the save before the change, so a component that tells listeners of changes does so itself after it.
    StateClass& Edit() {
        this->MarkDirty();
        return record;
    }

private:
    // So that the save can check the record before it is loaded.
    static inline const bool isStoredRecord = StoredRecordTypes::Register<StateClass>();

    StateClass record;
};
