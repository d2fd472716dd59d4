// The JSON forms in which early versions kept the handlers' entries. Whatever cannot be read is logged and left out.
#pragma once

#include <functional>

#include "framework/storage/save_game_handler.h"

namespace JSONStorage {

using Handlers = OrderedDictionary<std::string, ISaveGameHandler*>;
using Texts = OrderedDictionary<std::string, std::string>;

// Each key maps to a text, which is itself the JSON of the entry.
std::string SerializeStringDictionary(const Handlers& handlers);
std::optional<Texts> DeserializeStringDictionary(std::string_view json);
SaveEntries ConvertToWrapperDictionary(const Texts& texts);

// Each key maps to the entry as an object.
std::string SerializeWrapperDictionary(const Handlers& handlers);
std::optional<SaveEntries> DeserializeWrapperDictionary(std::string_view json);

// Logs what `action` throws, and answers whether it finished.
bool SafeJSONExecute(const std::function<void()>& action);

} // namespace JSONStorage
