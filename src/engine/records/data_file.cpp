#include "engine/records/data_file.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/records/json.h"
#include "platform/files.h"
#include "platform/platform.h"

void Records::ReadDataFile(std::string_view file, Value value) {
    try {
        const auto text = Files::Read(App().GetPlatform().AssetsFolder() / "data" / file);
        if (!text) throw RecordError("the file cannot be read");
        ReadJson(*text, value, JsonReading::Strict);
    } catch (const std::exception& error) {
        throw RecordError(fmt::format("data/{}: {}", file, error.what()));
    }
}
