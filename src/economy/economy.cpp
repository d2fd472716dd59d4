/*
 * Hangs the economy's controllers on a node tree under the root and stores each in a field of the
 * root.
 */
#include "economy/economy.h"

#include "economy/ads/game_ad_controller.h"
#include "economy/ads/wait_for_ad.h"
#include "economy/battle_pass/battle_pass_controller.h"
#include "economy/lootboxes/lootbox_controller.h"
#include "economy/offers/offer_reward_handler.h"
#include "economy/shop/shop_controller.h"
#include "economy/store/iap_manager.h"
#include "game/root/game_controller.h"

void BuildEconomy(GameController& root) {
    Node& node = root.GetNode().AddChild("Economy");
    root.lootboxes = node.Add<LootboxController>();
    // Started again with the plug-ins, it reads its record afresh: nothing may queue a box before then.
    root.AddRestartListener(*root.lootboxes);
    root.battlePass = node.Add<BattlePassController>();
    root.iap = node.Add<IAPManager>();
    root.gameAds = node.Add<GameAdController>();
    // Written through root.gameAds, so the controller has to be in place first.
    root.gameAds->waitForAd = BuildWaitForAd(node.AddChild("WaitForAd"));

    Node& shop = node.AddChild("Shop");
    root.shop = shop.Add<ShopController>();
    // The handler sits on the same node as the shop controller and is reached through it, so
    // root.shop must be set by now.
    root.shop->offerRewardHandler = shop.Add<OfferRewardHandler>();
}
