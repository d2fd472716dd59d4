/*
 * Keeps the rolled hero from the request until the page closes, and shows its head and star mark
 * meanwhile. Closing discards the hero from both the world and the game mode.
 */
#include "ui/pick/bench_full_page.h"

#include "battle/world/world_controller.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
#include "screens/widgets/ui_character_head.h"
#include "ui/kit/smart_controls.h"

void UIPage_BenchFull::OnInitialize() {
    discardCharacter->onClick.AddLazyListener(this, &UIPage_BenchFull::Close);
}

void UIPage_BenchFull::RequestPage() {
    throw std::logic_error("The bench-full page needs the rolled hero");
}

void UIPage_BenchFull::RequestPage(const BenchFullRolledUnit& hero) {
    UIPage::RequestPage();
    rolledHero = hero;
    twoStarIndicator->SetActive(hero.starLevel > 1);
    World().ReplaceCharacter();

    UtilityExtensions::DestroyChildren(characterHead);
    // Dropped before the lookup, so an earlier hero's load is given up even when this one has no
    // asset.
    head.Drop();
    const UnitAsset* unit = CardDatabase().GetUnit(hero.id);
    if (!unit) return;
    head.Start(unit->InstantiateAsyncCharacterHead(*characterHead, false), *this, [](UI_CharacterHead*) {});
}

void UIPage_BenchFull::Close() {
    // Without this test, closing a page that is not requested would still discard a hero.
    if (!isRequested) return;
    UIPage::Close();
    World().DiscardBenchFullRolledCharacter();
    GameMode().RemoveBenchFullRolledHero();
    rolledHero.reset();
}
