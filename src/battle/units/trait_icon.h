// The badge beside a unit's health bar that shows while its trait acts, with the trait's count from two on.
#pragma once

#include "engine/scene/node.h"

class Image;
class SetTextCore;
class Sprite;

class TraitIcon : public Component {
public:
    // Hides the badge until there is a count.
    void SetTrait(const Sprite& picture);
    void ShowCount(int count);

    // Set by the template.
    Ref<Image> icon;
    Ref<SetTextCore> countText;
};
