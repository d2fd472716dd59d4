// Everything that the player earns or buys: lootboxes, the shop, the store, the battle pass and rewarded videos.
#pragma once

class GameController;

void BuildEconomy(GameController& root);
