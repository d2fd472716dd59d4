// All that the economy asks of the tutorial and the menus before it lets something happen.
#pragma once

class GameBehaviour;

namespace EconomyGates {

enum class Lesson { TapPawn, BattlePass, ShopUnlock, ShopBuyChest };

bool IsCompleted(const GameBehaviour& game, Lesson lesson);

// Completed or ignored.
bool IsDone(const GameBehaviour& game, Lesson lesson);

// The player is in the menu, and no lesson is running.
bool IsFreeInMenu(const GameBehaviour& game);

// No page is showing, no lesson is running, and the menu is on its stages or worlds.
bool CanShowOffer(const GameBehaviour& game);

} // namespace EconomyGates
