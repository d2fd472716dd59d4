/*
 * Keeps one row for each listed snapshot and passes the rows' requests on to SaveSlots. Refresh
 * reads the files anew and gives each row its entry, since slot numbers may have shifted.
 */
#include "game/developer/ui_save_slots.h"

#include "engine/format/strings.h"
#include "engine/text/input_field.h"
#include "engine/text/text.h"
#include "game/root/game_controller.h"

namespace {

// For the input field, which has only one.
std::string OnOneLine(std::string_view note) {
    // Trimmed first, so that a line break at either end does not turn into a space.
    std::string line(Strings::Trim(note));
    std::ranges::replace(line, '\n', ' ');
    return line;
}

} // namespace

void UI_SaveSlots::DeleteSlot(int slotID) {
    slots->DeleteSlot(slotID);
    Refresh();
}

void UI_SaveSlots::SaveSlot(int slotID) {
    slots->SaveSlot(slotID);
    Hide();
}

void UI_SaveSlots::OnInitialize() {
    slots = GameController().saveSlots;
    Refresh();
}

void UI_SaveSlots::OnEnabled() {
    // Skips an enabling that comes before OnInitialize, which sets slots and refreshes by itself.
    if (slots) Refresh();
}

void UI_SaveSlots::Refresh() {
    slots->RefreshSlotsList();
    const auto& entries = slots->Savegames();
    // Rows are reused: with five rows and three entries, the last two are destroyed and the rest
    // get new entries.
    for (; uiSlots.size() > entries.size(); uiSlots.pop_back()) uiSlots.back()->GetNode().Destroy();
    while (uiSlots.size() < entries.size()) uiSlots.emplace_back(Instantiate<UI_SaveSlot>(prefabSlot, slotList.Get()));
    for (std::size_t i = 0; i < entries.size(); ++i) uiSlots[i]->Set(entries[i], *this);
}

void UI_SaveSlot::Set(const SaveSlots::SaveSlotInspector& entry, UI_SaveSlots& panel) {
    slot = entry;
    controller = panel;
    filename->SetText(slot.filename);
    ShowNote();
}

void UI_SaveSlot::UpdateInfo() {
    // Compares with the flattened note, so ending an edit without a change keeps the saved line
    // breaks.
    if (textInput->GetText() == OnOneLine(slot.saveInfo)) return;
    slot.saveInfo = textInput->GetText();
    controller->ReplaceNoteInfo(slot.slotID, slot.saveInfo);
    ShowNote();
}

void UI_SaveSlot::ShowNote() {
    note->SetText(std::string(Strings::Trim(slot.saveInfo)));
    textInput->SetText(OnOneLine(slot.saveInfo));
}
