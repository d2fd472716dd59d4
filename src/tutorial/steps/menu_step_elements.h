// What the menu steps block: every way off the screen that a step guides on, less the step's own targets.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

#include "tutorial/tutorial_element.h"

// Builds the list of menu elements that a step blocks: a fixed list of nineteen, minus whatever
// `targets` names. `{Element::Quests}` leaves eighteen, and `{}` leaves all nineteen. A target
// that is not in the list changes nothing. The caller gets its own vector and may add to it, as
// FTUE_CompleteQuest does.
inline std::vector<Element> MenuNavigationExcept(std::initializer_list<Element> targets) {
    std::vector<Element> blocked{
        Element::WorldsScreen,
        Element::CollectionScreen,
        Element::SetupScreen,
        Element::EventsScreen,
        Element::ShopScreen,
        Element::StartRunButton,
        Element::LootboxInfoButton,
        Element::Quests,
        Element::BattlePassMilestones,
        Element::BattlePassTopBar,
        Element::WorldSelectScroll,
        Element::SettingsButton,
        Element::DiscordButton,
        Element::BattlePassButton,
        Element::StageSelectScroll,
        Element::StagesBackButton,
        Element::ScrollCollection,
        Element::CollectionSorting,
        Element::CollectionDetailCloseButton,
    };
    std::erase_if(blocked, [&](Element element) { return std::ranges::find(targets, element) != targets.end(); });
    return blocked;
}
