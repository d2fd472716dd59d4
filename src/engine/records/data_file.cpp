/*
 * Reads files from the assets' data folder strictly into values, and puts the file's name in front
 * of each failure.
 */
#include "engine/records/data_file.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/records/json.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace {

// One switch for the whole process, which LoadDataFile asks on each call.
bool keepsDataFilesLoaded = false;

} // namespace

std::string Records::DataFileText(std::string_view file) {
    std::optional<std::string> text;
    try {
        text = Files::Read(App().GetPlatform().AssetsFolder() / "data" / file);
    } catch (const std::exception& error) {
        throw RecordError(fmt::format("data/{}: {}", file, error.what()));
    }
    // Outside the try, so that this error is not caught above and given the file's name twice.
    if (!text) throw RecordError(fmt::format("data/{}: the file cannot be read", file));
    return std::move(*text);
}

void Records::ReadDataText(std::string_view file, std::string_view text, Value value) {
    try {
        ReadJson(text, value, JsonReading::Strict);
    } catch (const std::exception& error) {
        // The reader's message already names the field, as in "data/cards/heroes.json:
        // worlds[2].theme: expected a text, not 5". The value may be partly filled by then.
        throw RecordError(fmt::format("data/{}: {}", file, error.what()));
    }
}

void Records::ReadDataFile(std::string_view file, Value value) {
    ReadDataText(file, DataFileText(file), value);
}

void Records::KeepDataFilesLoaded(bool keep) {
    keepsDataFilesLoaded = keep;
}

bool Records::KeepsDataFilesLoaded() {
    return keepsDataFilesLoaded;
}
