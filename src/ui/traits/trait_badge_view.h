// The round trait badge: a disc and a ring in the trait's colours around the trait's icon. Units, their damage
// pop-ups and hero cards all wear it.
#pragma once

class KitButton;
class Node;
class TraitDisplay;
class TraitIcon;

// On the pressable's body, with the icon inset by `iconInset`. A tap explains the trait.
TraitDisplay& BuildTraitBadge(KitButton& press, float iconInset);

// On the node, which is `size` across: the badge that shows while a trait acts, with its count below on the right.
TraitIcon& BuildTraitIcon(Node& node, float size);
