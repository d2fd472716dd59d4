// A hero's head on the background of its rarity, for lists of heroes to come: the stage select and the world's reward.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/place.h"
#include "framework/assets/latest_load.h"

class UI_CharacterHead;
#include "game/cards/rarity_group.h"

class CardAssetDatabase;
struct UnitAsset;

class CardHeadPreview : public Component {
public:
    void Setup(const UnitAsset& asset);
    // Does nothing for an id without a hero.
    void Setup(CardID id, const CardAssetDatabase& database);
    void CleanUp();

    CREL_SceneObject backgrounds;
    Ref<Node> iconSocket;

private:
    LatestLoad<UI_CharacterHead> head;
};

// Square; 160 by 160 suits a row.
CardHeadPreview& AddCardHeadPreview(Node& parent, std::string name, const Place& place);
