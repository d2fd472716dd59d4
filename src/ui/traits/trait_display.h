// A trait's icon, with its title and description where there is room, in the trait's colours. A tap opens the page
// that explains the trait.
#pragma once

#include "battle/traits/trait_type.h"
#include "game/root/game_behaviour.h"

class Image;
class SmartButton;
class Text;
class TraitColorScheme;
struct BaseTraitSettings;

class TraitDisplay : public GameBehaviour {
public:
    // No trait hides the widget, and a tap then still explains the trait shown before.
    void SetTrait(TraitType type);
    void ApplySettings(const BaseTraitSettings& settings);
    void OnButtonClicked();

    TraitType CurrentType() const { return currentType; }

    // Set by the template. Title, description and button may be none.
    Ref<TraitColorScheme> colorScheme;
    Ref<Image> icon;
    Ref<Text> title;
    Ref<Text> description;
    Ref<SmartButton> button;

private:
    void OnInitialize() override;

    TraitType currentType = TraitType::None;
    bool hasDescription = false;
    bool hasTitle = false;
};
