// The kit's pictures by name, so that a misspelt one fails to compile. Each turns into a Sprite where one is wanted.
#pragma once

#include "engine/render/sprite.h"

struct NamedSprite {
    const char* name;

    operator Sprite() const { return Sprite(name); }
};

// In a text, <sprite=0>, <sprite=1> and <sprite=2> are the coin, the gem and the pass.
namespace Icons {

inline constexpr NamedSprite coin{"ui/icons/coin"};
inline constexpr NamedSprite gem{"ui/icons/gem"};
inline constexpr NamedSprite star{"ui/icons/star"};
inline constexpr NamedSprite starEmpty{"ui/icons/star_empty"};
inline constexpr NamedSprite pass{"ui/icons/pass"};
inline constexpr NamedSprite energy{"ui/icons/energy"};
inline constexpr NamedSprite heart{"ui/icons/heart"};
inline constexpr NamedSprite trophy{"ui/icons/trophy"};
inline constexpr NamedSprite crown{"ui/icons/crown"};
inline constexpr NamedSprite swords{"ui/icons/swords"};
inline constexpr NamedSprite shield{"ui/icons/shield"};
inline constexpr NamedSprite lock{"ui/icons/lock"};
inline constexpr NamedSprite clock{"ui/icons/clock"};
inline constexpr NamedSprite video{"ui/icons/video"};
inline constexpr NamedSprite gear{"ui/icons/gear"};
inline constexpr NamedSprite upgrade{"ui/icons/upgrade"};
inline constexpr NamedSprite close{"ui/icons/close"};
inline constexpr NamedSprite tick{"ui/icons/tick"};
inline constexpr NamedSprite plus{"ui/icons/plus"};
inline constexpr NamedSprite minus{"ui/icons/minus"};
inline constexpr NamedSprite arrowRight{"ui/icons/arrow_right"};
inline constexpr NamedSprite arrowDown{"ui/icons/arrow_down"};
inline constexpr NamedSprite arrowLeft{"ui/icons/arrow_left"};
inline constexpr NamedSprite arrowUp{"ui/icons/arrow_up"};
inline constexpr NamedSprite info{"ui/icons/info"};
inline constexpr NamedSprite question{"ui/icons/question"};
inline constexpr NamedSprite alert{"ui/icons/alert"};
inline constexpr NamedSprite play{"ui/icons/play"};
inline constexpr NamedSprite reroll{"ui/icons/reroll"};
inline constexpr NamedSprite sound{"ui/icons/sound"};
inline constexpr NamedSprite music{"ui/icons/music"};
inline constexpr NamedSprite offline{"ui/icons/offline"};

} // namespace Icons

// White, to be tinted.
namespace Shapes {

inline constexpr NamedSprite rounded{"ui/shapes/rounded"}; // sliced
inline constexpr NamedSprite frame{"ui/shapes/frame"};     // sliced; marks a chosen card or tile
inline constexpr NamedSprite circle{"ui/shapes/circle"};
inline constexpr NamedSprite ring{"ui/shapes/ring"};
inline constexpr NamedSprite glow{"ui/shapes/glow"};
inline constexpr NamedSprite rays{"ui/shapes/rays"};
inline constexpr NamedSprite sparkle{"ui/shapes/sparkle"};
inline constexpr NamedSprite fade{"ui/shapes/fade"}; // opaque at the top, clear at the bottom

} // namespace Shapes
