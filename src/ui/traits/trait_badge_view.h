// The round trait badge that units and hero cards wear.
#pragma once

class KitButton;
class TraitDisplay;

// Puts a disc and a ring in the trait's colours and the trait's icon, inset by `iconInset`, on the pressable's body. A
// tap explains the trait.
TraitDisplay& BuildTraitBadge(KitButton& press, float iconInset);
