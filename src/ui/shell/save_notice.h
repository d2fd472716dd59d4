// Tells the player, without stopping play, when saving starts to fail and when it works again: a strip slides down
// from the top for a few seconds, and lets every tap through.
#pragma once

#include "game/root/game_behaviour.h"

class Animator;
class Image;
class Text;

class UI_SaveNotice : public GameBehaviour {
public:
    Ref<Animator> animator;
    Ref<Image> strip;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> line;

private:
    void OnUpdate() override;

    bool toldFailing = false;
};

UI_SaveNotice& BuildSaveNotice(Node& node);
