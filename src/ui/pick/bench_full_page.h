// Shown when a rolled hero finds no free place on the field or the bench: the player discards the hero, or taps a
// benched unit to make room, while the rest of the page lets the taps through to the bench.
#pragma once

#include <optional>

#include "framework/assets/latest_load.h"
#include "game/run/game_mode_controller.h"
#include "ui/pages/ui_page.h"

class UI_CharacterHead;

class SmartButton;

class UIPage_BenchFull : public UIPage {
public:
    // Puts the board into delete mode until the page closes.
    void RequestPage(const BenchFullRolledUnit& hero);
    // Throws: there would be no hero to place.
    void RequestPage() override;
    // Discards the rolled hero; also after a benched unit made room for it.
    void Close() override;

    const std::optional<BenchFullRolledUnit>& RolledHero() const { return rolledHero; }

    // Set by the template.
    Ref<SmartButton> discardCharacter;
    Ref<Node> characterHead;
    Ref<Node> twoStarIndicator;

private:
    void OnInitialize() override;

    std::optional<BenchFullRolledUnit> rolledHero;
    LatestLoad<UI_CharacterHead> head;
};

UIPage_BenchFull& BuildBenchFullPage(Node& node);
