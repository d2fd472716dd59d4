#include "ui/pick/bench_full_page.h"

#include "battle/world/world_controller.h"
#include "framework/extensions/utility_extensions.h"
#include "game/cards/card_asset_database.h"
#include "game/cards/unit_asset.h"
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
    const UnitAsset* unit = CardDatabase().GetUnit(hero.id);
    if (!unit) return;
    // A head that arrives after the next request belongs to another hero.
    const int load = ++loads;
    unit->InstantiateAsyncCharacterHead(*characterHead, false).Then(this, [this, load](Node* head) {
        if (head && load != loads) head->Destroy();
    });
}

void UIPage_BenchFull::Close() {
    if (!isRequested) return;
    UIPage::Close();
    World().DiscardBenchFullRolledCharacter();
    GameMode().RemoveBenchFullRolledHero();
    rolledHero.reset();
}
