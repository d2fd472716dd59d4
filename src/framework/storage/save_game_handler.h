// How a service keeps its state in the save: as one text with a version, under a key of its own.
#pragma once

#include <optional>
#include <string>

#include "engine/records/record.h"

// A handler that registers before the save is loaded hears OnNewGameData at once, and then that again or LoadGameData.
// It must live for the rest of the run, unless it is an Object, whose registration ends with it.
class ISaveGameHandler {
public:
    virtual ~ISaveGameHandler() = default;

    virtual int SaveVersion() const = 0;
    virtual void OnNewGameData() = 0;
    // Nothing, unlike the empty text, leaves the stored entry as it is.
    virtual std::optional<std::string> GetSaveGameData() = 0;
    // The handler upgrades an older version itself.
    virtual void LoadGameData(int version, const std::string& loadedData) = 0;
    // Whether LoadGameData can read that text, found without changing anything. Where the newest save holds a text that
    // cannot be read and an older one reads, the older save loads. By default every text can be read.
    virtual bool CanReadGameData(int /*version*/, const std::string& /*data*/) const { return true; }

    // With the current core's save manager.
    virtual void RegisterToSavegameHandler(const std::string& key);
};

// A handler whose stored text is read into a `Stored` by one reading, which its LoadGameData uses too: so the check of
// a save's text and its load judge every text alike, and no text is taken as readable that then loads as nothing.
template <class Stored>
class SaveGameHandler : public ISaveGameHandler {
public:
    bool CanReadGameData(int version, const std::string& data) const final {
        try {
            static_cast<void>(ReadGameData(version, data));
            return true;
        } catch (const RecordError&) {
            return false;
        }
    }

private:
    // Throws RecordError where the text cannot be read, and changes nothing.
    virtual Stored ReadGameData(int version, const std::string& data) const = 0;
};

struct SaveDataWrapper {
    static SaveDataWrapper Of(ISaveGameHandler& handler);

    std::optional<std::string> data;
    int version = 0;
    RECORD(SaveDataWrapper, data, version);
};

using SaveEntries = OrderedDictionary<std::string, SaveDataWrapper>;
