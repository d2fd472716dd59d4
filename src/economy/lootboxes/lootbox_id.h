// The names of the lootboxes. Rewards, the queue and the definitions all know a box by its member's name.
#pragma once

#include "engine/records/named_enum.h"

// clang-format off
NAMED_ENUM(LootboxID,
    Invalid = -1,
    W1_Quest = 1, W2_Quest, W3_Quest, W4_Quest,
    Tutorial_1, Tutorial_2, Tutorial_3,
    Small_Box, Medium_Box, Large_Box,
    W1_Complete, W2_Complete, W3_Complete, W4_Complete, W5_Complete,
    Event_League_1, Event_League_2, Event_League_3, Event_League_4, Event_Reward_Min, Event_Reward_Max,
    Challenge_Reward_Box, Shop_Unlock_Reward, Deal_Freebox,
    Milestone_FreeBox, Milestone_FreeBox_FirstEpic, First_Milestone_FreeBox, Premium_Box, Rare_Box, Epic_Box, Final_Box,
    Medieval_Box, Modern_Box, Future_Box, Hero_Box, GamerGirl_Box,
    Stage_1_World_1, Stage_Complete_Box,
    Gift_Box = 608287568, RV_Box = 1414215258, Event_small = 1467912288);
// clang-format on
