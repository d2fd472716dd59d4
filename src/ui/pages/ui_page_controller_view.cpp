/*
 * Builds the controller, its background and its pages as children of one node. Each page goes
 * through `AddPage`, which makes a switched-off node, has the page's own builder fill it and
 * enters the page in `pages`; the caller then stores it in its typed field. Both places matter:
 * `OnInitialize` and `IsPageAboutToShow` walk the list, while the entry points use the fields,
 * mostly without a null check. The order of the calls is also the order of initialisation, so all
 * pages have to be added before `OnInitialize` runs.
 */
#include "screens/arena/battle_end_page.h"
#include "screens/arena/end_of_event_page.h"
#include "screens/arena/leaderboard_page.h"
#include "screens/arena/pick_opponent_page.h"
#include "screens/arena/select_avatar_page.h"
#include "screens/battle_pass/battle_pass_pages.h"
#include "screens/collection/character_stats.h"
#include "screens/collection/collection_detail.h"
#include "screens/lootbox/lootbox_info_page.h"
#include "screens/lootbox/lootbox_opening_ui.h"
#include "screens/offers/offer_pack.h"
#include "screens/prompts/announcement_page.h"
#include "screens/prompts/generic_interaction_ui.h"
#include "screens/prompts/generic_question_page.h"
#include "screens/prompts/join_discord_page.h"
#include "screens/prompts/rate_us_page.h"
#include "screens/prompts/survey_page.h"
#include "screens/shop/shop_pages.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/bench_full_page.h"
#include "ui/pick/character_selection_page.h"
#include "ui/reveal/new_characters_page.h"
#include "ui/reveal/new_merge_page.h"
#include "ui/run/results/battle_results_page.h"
#include "ui/run/revive/revive_hard_currency_shop.h"
#include "ui/run/revive/revive_prompt.h"
#include "ui/run/world_complete/world_complete_page.h"
#include "ui/traits/trait_info_page.h"

namespace {

// It lets the pointer through, because a page may want the bench tapped. Every other page stops the pointer itself.
void AddPageBackground(UIPageController& controller) {
    const auto background = Kit::Page(AddRect(controller.GetNode(), "Background"), {.motion = UiMotion::ShowHide()});
    Kit::Shape(background.behind, "Shade", Place::Fill(), {}, Theme::shade);
    // `SetBackgroundShown` sends its show and hide triggers to this animator.
    controller.animator = background.animator;
    controller.backgroundFlair = Kit::Rays(background.content, "Flair", Place::Center({1700, 1700}));
    // The flair starts switched off and has its own node, so a page can have the shade without it.
    // `ShowBackgroundFlair` switches it on.
    controller.backgroundFlair->SetActive(false);
}

// The name is what a crash report says was on top.
template <class Page>
Page& AddPage(UIPageController& controller, std::string name, Page& (&build)(Node&)) {
    Node& node = AddRect(controller.GetNode(), std::move(name));
    // Switched off before the builder runs, so the page is filled while its node is inactive.
    node.SetActive(false);
    // `Page` is deduced from the builder's return type, so a call names no type, and a builder
    // that does not match the field it is assigned to fails to compile.
    Page& page = build(node);
    // The list holds the page by its base class, so whatever a builder returns has to be a
    // `UIPage`. A page left out of the list would get no `Initialize` from the controller.
    controller.pages.emplace_back(page);
    return page;
}

} // namespace

UIPageController& BuildPages(Node& node) {
    // The controller has to exist first, because the helpers hang the background and the pages on
    // its node.
    auto& controller = node.Add<UIPageController>();
    AddPageBackground(controller);
    // A new page needs a typed field in the controller, a builder that takes a node, and a line
    // here at the right place in the order.
    controller.joinDiscord = AddPage(controller, "JoinDiscord", BuildJoinDiscordPage);
    controller.askQuestion = AddPage(controller, "GenericQuestion", BuildGenericQuestionPage);
    controller.interaction = AddPage(controller, "GenericInteraction", BuildGenericInteractionUI);

    // The end of a run.
    controller.battleResults = AddPage(controller, "BattleResults", BuildBattleResultsPage);
    controller.revivePrompt = AddPage(controller, "RevivePrompt", BuildRevivePrompt);
    controller.reviveHardCurrencyShop = AddPage(controller, "ReviveHardCurrencyShop", BuildReviveHardCurrencyShop);
    controller.worldComplete = AddPage(controller, "WorldComplete", BuildWorldCompletePage);

    // No method of the controller opens this page, but `CanOpenEndOfEventScreen` reads the field,
    // so it must be set before an arena event can end.
    controller.lootboxes = AddPage(controller, "LootboxOpening", BuildLootboxOpeningUI);
    controller.lootboxInfo = AddPage(controller, "LootboxInfo", BuildLootboxInfoPage);

    controller.iapClaimPopup = AddPage(controller, "IAPClaimPopup", BuildIAPClaimPopup);
    controller.shopUnlock = AddPage(controller, "ShopUnlock", BuildShopUnlockPage);

    controller.offerScreen = AddPage(controller, "OfferScreen", BuildOfferScreen);

    controller.announcement = AddPage(controller, "Announcement", BuildAnnouncementPage);
    controller.survey = AddPage(controller, "Survey", BuildSurveyPage);
    controller.rateUs = AddPage(controller, "RateUs", BuildRateUsPage);

    // The hero pick and the pages around it.
    controller.characterSelection = AddPage(controller, "CharacterSelection", BuildCharacterSelectionPage);
    // `OpenBenchFullPage` polls this page's running state through the field, so the field has to
    // be set before a hero can be rolled.
    controller.benchFull = AddPage(controller, "BenchFull", BuildBenchFullPage);
    controller.newCharacters = AddPage(controller, "NewCharacters", BuildNewCharactersPage);
    controller.newMerge = AddPage(controller, "NewMerge", BuildNewMergePage);
    controller.traitInfo = AddPage(controller, "TraitInfo", BuildTraitInfoPage);

    // The collection's pages; the count-up of an upgrade stacks over the detail page.
    controller.collectionDetail = AddPage(controller, "CollectionDetail", BuildCollectionDetailPage);
    controller.characterStats = AddPage(controller, "CharacterStats", BuildCharacterStatsPage);

    // The battle pass. The celebration comes before the milestones, which listen to it.
    controller.battlePassCelebration = AddPage(controller, "BattlePassCelebration", BuildBattlePassCelebrationPage);
    controller.battlePassMilestones = AddPage(controller, "BattlePassMilestones", BuildBattlePassMilestonesPage);
    controller.buyBattlePass = AddPage(controller, "BuyBattlePass", BuildBuyBattlePassPage);
    controller.endOfSeason = AddPage(controller, "BattlePassEndOfSeason", BuildBattlePassEndOfSeasonPage);

    // The arena's.
    controller.eventPickOpponent = AddPage(controller, "EventPickOpponent", BuildEventPickOpponentPage);
    controller.eventBattleEnd = AddPage(controller, "EventBattleEnd", BuildEventBattleEndPage);
    controller.endOfEvent = AddPage(controller, "EndOfEvent", BuildEndOfEventPage);
    // The avatar choice stacks over the leaderboard, which clears it when it closes.
    controller.selectAvatar = AddPage(controller, "SelectAvatar", BuildSelectAvatarPage);
    controller.leaderboard = AddPage(controller, "Leaderboard", BuildLeaderboardPage);
    // The pages are in the list but nothing here has initialised them; that is left to the
    // controller's `OnInitialize`.
    return controller;
}
