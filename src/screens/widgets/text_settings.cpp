/*
 * Reads the characters' authored lines from a JSON data file.
 */
#include "screens/widgets/text_settings.h"

#include "engine/records/data_file.h"

TextSettingsAsset TextSettingsAsset::Authored() {
    return LoadDataFile<TextSettingsAsset>("ui/text_settings.json");
}
