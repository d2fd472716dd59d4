#include "battle/units/trait_icon.h"

#include "engine/ui/image.h"
#include "framework/text/set_text_core.h"

void TraitIcon::SetTrait(const Sprite& picture) {
    icon->SetSprite(picture);
    ShowCount(0);
}

void TraitIcon::ShowCount(int count) {
    GetNode().SetActive(count != 0);
    countText->GetNode().SetActive(count >= 2);
    if (count >= 2) countText->SetText(count);
}
