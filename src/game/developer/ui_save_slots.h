// The panel of the developer's save slots, and its rows.
#pragma once

#include "game/developer/save_slots.h"

class Button;
class InputField;
class Text;
class UI_SaveSlot;

// Deleting refreshes the rows at once; saving hides the panel, and OnEnabled refreshes it at the
// next opening. OnInitialize takes slots from the GameController, so the methods that pass calls
// on need it to have run.
class UI_SaveSlots : public GameBehaviour {
public:
    void Show() { GetNode().SetActive(true); }
    void Hide() { GetNode().SetActive(false); }

    void LoadSlot(int slotID) { slots->LoadSlot(slotID); }
    void DeleteSlot(int slotID);
    void ReplaceNoteInfo(int slotID, const std::string& text) { slots->ReplaceNoteInfo(slotID, text); }
    // Both hide the panel.
    void SaveSlot(int slotID);
    void NewSave() { SaveSlot(slots->NextOpenSlot()); }

    // Has to be set before Refresh, which makes the rows from it under slotList.
    Template prefabSlot;
    Ref<Node> slotList;

private:
    void OnInitialize() override;
    void OnEnabled() override;
    void Refresh();

    Ref<SaveSlots> slots;
    std::vector<Ref<UI_SaveSlot>> uiSlots;
};

class UI_SaveSlot : public Component {
public:
    void Set(const SaveSlots::SaveSlotInspector& entry, UI_SaveSlots& panel);

    void Load() { controller->LoadSlot(slot.slotID); }
    void Save() { controller->SaveSlot(slot.slotID); }
    void Delete() { controller->DeleteSlot(slot.slotID); }
    void UpdateInfo();

    Ref<Text> filename;
    Ref<Text> note;
    Ref<InputField> textInput;

private:
    void ShowNote();

    // A copy of the entry. Its slotID holds until the list is refreshed, when Set replaces it.
    SaveSlots::SaveSlotInspector slot;
    Ref<UI_SaveSlots> controller;
};
