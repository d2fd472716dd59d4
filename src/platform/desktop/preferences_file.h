// Preferences kept as one flat JSON object in the data folder's preferences.json, written in the background: a flush
// returns before the disk has its content, and a frame goes on meanwhile. The file always holds one flushed content
// whole; a flush given before the last one was written replaces it.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/file_writer.h"
#include "platform/files.h"
#include "platform/preference_store.h"

// The save is there, but this account cannot open or read it: it is no sign of damage, and nothing may write over it.
class SaveUnreadable : public Files::Unreadable {
public:
    using Files::Unreadable::Unreadable;
};

class PreferencesFile : public PreferenceStore {
public:
    using PreferenceStore::Contents;

    // A file that cannot be understood is set aside under another name, and the preferences start empty; an entry of a
    // type that no preference has is left out alone. Both are told by TakeReadProblems. Throws
    // std::runtime_error when it cannot even be set aside, and SaveUnreadable, leaving the file as it is, when it
    // cannot be opened or read. It is read once what `writer` was given for it is written; the writer must outlast the
    // preferences.
    PreferencesFile(const std::filesystem::path& dataFolder, FileWriter& writer);
    // With a writer of its own, which finishes the writes when the preferences go.
    explicit PreferencesFile(const std::filesystem::path& dataFolder);

    std::optional<std::filesystem::path> CopyAside() const override;

protected:
    void Store(const Table& table) override;
    std::optional<std::string> TakeFailure() override;
    bool WritesInBackground() const override { return true; }
    bool IsWritten() override { return writer.IsWritten(file); }
    void WaitUntilWritten() override { writer.Wait(file); }

private:
    PreferencesFile(const std::filesystem::path& dataFolder, std::unique_ptr<FileWriter> own);

    std::unique_ptr<FileWriter> ownWriter;
    FileWriter& writer;
    std::filesystem::path file;
};
