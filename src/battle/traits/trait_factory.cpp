/*
 * Maps each trait type to a new object of its class, bound to the source pawn and to that type's
 * section of the trait settings. The object comes back without an owner, and SetOwner has to
 * attach it before it can handle triggers. A new trait needs its class, its settings section and a
 * case here; without the case, the request ends in the error log and a null result.
 */
#include "battle/traits/trait_factory.h"

#include <fmt/format.h>

#include "battle/traits/attacks/area_attack_traits.h"
#include "battle/traits/attacks/bloodlust_trait.h"
#include "battle/traits/attacks/chain_hit_trait.h"
#include "battle/traits/attacks/counter_attack_trait.h"
#include "battle/traits/attacks/splash_trait.h"
#include "battle/traits/control/stun_traits.h"
#include "battle/traits/control/taunt_traits.h"
#include "battle/traits/fire/fire_traits.h"
#include "battle/traits/healing/heal_traits.h"
#include "battle/traits/healing/resurrect_trait.h"
#include "battle/traits/legendary/barrage_trait.h"
#include "battle/traits/legendary/earthquake_trait.h"
#include "battle/traits/legendary/super_shield_trait.h"
#include "battle/traits/support/clone_trait.h"
#include "battle/traits/support/shield_traits.h"
#include "battle/traits/support/teleport_trait.h"
#include "game/settings/game_settings.h"

std::shared_ptr<ITrait> CreateTraitFromType(TraitType type, Pawn& source) {
    // The settings asset has to be in place before the first trait is made, as the pointer is not
    // tested. This binds to the asset itself and not to a copy, and BaseTrait keeps a reference
    // into it, so it must outlive the traits.
    const TraitSettings& settings = *source.GameSettings().traitSettings;
    // With no default label, a compiler that checks switches over enums can warn when a type has
    // no case.
    switch (type) {
        case TraitType::Barrage:
            return std::make_shared<BarrageTrait>(source, settings.barrage);
        case TraitType::BatSonar:
            return std::make_shared<BatSonarTrait>(source, settings.batSonar);
        case TraitType::Bloodlust:
            return std::make_shared<BloodlustTrait>(source, settings.bloodlust);
        case TraitType::ChainHit:
            return std::make_shared<ChainHitTrait>(source, settings.chainHit);
        case TraitType::Clone:
            return std::make_shared<CloneTrait>(source, settings.clone);
        case TraitType::CounterAttack:
            return std::make_shared<CounterAttackTrait>(source, settings.counterAttack);
        case TraitType::Earthquake:
            return std::make_shared<EarthquakeTrait>(source, settings.earthquake);
        case TraitType::FireEffect:
            return std::make_shared<FireEffectTrait>(source, settings.fireEffect);
        case TraitType::Fire:
            return std::make_shared<FireTrait>(source, settings.fire);
        case TraitType::HealOnKill:
            return std::make_shared<HealOnKillTrait>(source, settings.healOnKill);
        case TraitType::Heal:
            return std::make_shared<HealTrait>(source, settings.heal);
        case TraitType::Inferno:
            return std::make_shared<InfernoTrait>(source, settings.inferno);
        case TraitType::Resurrect:
            return std::make_shared<ResurrectTrait>(source, settings.resurrect);
        // ShieldTrait asks for this type on behalf of an ally. The source is then the pawn that
        // grants the shield, whose health sets its size, and not the pawn that will carry it.
        case TraitType::ShieldEffect:
            return std::make_shared<ShieldEffectTrait>(source, settings.shieldEffect);
        case TraitType::Shield:
            return std::make_shared<ShieldTrait>(source, settings.shield);
        // The one case whose class is not named after its type, so a search for the type's name
        // will not lead to the class.
        case TraitType::SmashAttack:
            return std::make_shared<SlamSmashTrait>(source, settings.smashAttack);
        case TraitType::Splash:
            return std::make_shared<SplashTrait>(source, settings.splash);
        case TraitType::StunEffect:
            return std::make_shared<StunEffectTrait>(source, settings.stunEffect);
        case TraitType::Stun:
            return std::make_shared<StunTrait>(source, settings.stun);
        // This section is also handed to the thrown projectile as a plain pointer, so it must stay
        // in place while a shield is in flight.
        case TraitType::SuperShield:
            return std::make_shared<SuperShieldTrait>(source, settings.superShield);
        case TraitType::TauntEffect:
            return std::make_shared<TauntEffectTrait>(source, settings.tauntEffect);
        case TraitType::Taunt:
            return std::make_shared<TauntTrait>(source, settings.taunt);
        case TraitType::Teleport:
            return std::make_shared<TeleportTrait>(source, settings.teleport);
        // None has no class. It leaves the switch and ends like a value outside the enum, with a
        // log entry and null.
        case TraitType::None:
            break;
    }
    Log::Error(fmt::format("Creation for class of type: {0} is not implemented", EnumName(type)));
    // Callers have to test for null before they attach the trait.
    return nullptr;
}
