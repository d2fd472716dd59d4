// The clips that all figures share, and the states between them.
#include <map>

#include "battle/presentation/character.h"
#include "engine/animation/state_machine.h"
#include "engine/core/application.h"
#include "framework/animation/animator_extension.h"
#include "framework/particles/particle_animation_events.h"

namespace {

// Builds the animator controller that drives a figure, and keeps one for each distinct motion.
// CharacterAnimations looks the motion up and, on a miss, layers BodyStates with FlinchStates. The
// clip functions turn poses and times into keys on skeleton nodes found by name, and BodyStates
// joins the clips through parameters, also found by name, so a renamed node or parameter has to
// change here too. An attack clip hands its variant number to the particle events at the moment of
// the blow, and CharacterAttackParticles lists the effects in that same order.
struct CharacterControllers {
    std::map<CharacterMotion, AnimatorController> byMotion;
};

// One moment of an attack. Turns are in degrees, and shifts in world units towards the enemy.
struct AttackPose {
    float arm = 0;
    float weapon = 0;
    float body = 0;
    // Slides the main arm along x, on top of its turn.
    float reach = 0;
    // Moves the whole figure along x and also sets the spread of the legs, so a longer lunge gives
    // a wider step.
    float lunge = 0;
    // Height of the figure at the wind-up. AttackClip adds the leap to it and brings the figure
    // down to height 0 for the blow.
    float hop = 0;
};

// The wind-up and the blow of each variant. The second variant comes from the other side, or is quicker.
std::pair<AttackPose, AttackPose> PosesOf(AttackStyle style, int variant) {
    // Any variant but 1 gets the first pair. AttackClip, the impact clips and the counter rely on
    // this when they pass 0.
    const bool second = variant == 1;
    switch (style) {
        case AttackStyle::Smash:
            if (second) return {{60, -90, 18, -0.1f, -0.18f, 0.5f}, {-30, -30, -24, 0.1f, 0.5f}};
            return {{115, -25, 14, 0, -0.12f, 0.28f}, {-12, -62, -20, 0.06f, 0.42f}};
        case AttackStyle::Stab:
            if (second) return {{-10, -60, 5, -0.28f, -0.1f}, {10, -88, -8, 0.34f, 0.38f}};
            return {{-25, -42, 9, -0.2f, -0.2f}, {22, -78, -13, 0.26f, 0.5f}};
        case AttackStyle::Punch:
            if (second) return {{-70, 0, 16, -0.1f, -0.2f}, {95, 0, -18, 0.2f, 0.3f, 0.12f}};
            return {{-40, 0, 12, -0.2f, -0.16f}, {38, 0, -15, 0.3f, 0.52f}};
        case AttackStyle::Bow:
            if (second) return {{34, -20, 10, -0.12f, -0.1f}, {30, -16, -2, 0.1f, 0.04f}};
            return {{20, -14, 8, -0.08f, -0.08f}, {14, -10, -4, 0.12f, 0.05f}};
        case AttackStyle::Gun:
            if (second) return {{4, -6, -2, 0.1f, 0.06f}, {30, 0, 14, -0.16f, -0.24f}};
            return {{12, -12, -4, 0.08f, 0.04f}, {24, -4, 10, -0.12f, -0.18f}};
        case AttackStyle::Cast:
            if (second) return {{100, -20, 14, 0, -0.1f, 0.2f}, {40, -30, -8, 0.2f, 0.2f}};
            return {{62, -38, 10, 0, -0.08f, 0.14f}, {12, -48, -11, 0.14f, 0.14f}};
        case AttackStyle::Throw:
            if (second) return {{-40, 0, 18, -0.14f, -0.16f}, {60, -10, -12, 0.2f, 0.22f}};
            return {{150, 0, 15, -0.08f, -0.14f}, {18, -20, -15, 0.12f, 0.18f}};
        case AttackStyle::Slash:
            break;
    }
    // Slash leaves the switch by its break and takes its poses here, as would a style with no case
    // of its own.
    if (second) return {{-35, -70, -6, -0.05f, -0.1f}, {120, 10, 12, 0.12f, 0.4f}};
    return {{95, -10, 11, 0, -0.14f}, {-22, -58, -14, 0.1f, 0.42f}};
}

// Anticipation up to just before the blow, the blow at `attackTime`, a held follow-through, and the way back.
AnimationClip AttackClip(const CharacterMotion& motion, int variant, float leap) {
    // The special attack has no poses of its own: it borrows those of variant 0 and stands out by
    // its leap.
    const auto [windUp, blow] = PosesOf(motion.style, variant == characterSpecialAttackVariant ? 0 : variant);
    const float hit = motion.attackTime;
    // Lays one pair of values out over the attack, for turns and shifts alike. With the default
    // times of 0.75 and 1.3, the wind-up is reached at 0.63, the blow lands at 0.75, holds until
    // 0.8875 and is back at zero at 1.3. Zero at both ends lets the clip meet the resting pose.
    // The attack time must stay below the length, or the keys fall out of order.
    const auto through = [&]<class Value>(Value raised, Value struck) {
        return ClipKeys<Value>{{0, Value{}},
                               {hit * 0.84f, raised},
                               {hit, struck, Ease::In},
                               {Math::Lerp(hit, motion.attackLength, 0.25f), struck},
                               {motion.attackLength, Value{}}};
    };
    // The head turns back by half the body's angle, to keep facing the enemy, and the off arm
    // swings by twice that angle. Legs follow the lunge: a slash that lunges 0.42 turns them by
    // 23.1 degrees, one each way. The event sits at the blow itself, so moving the attack time
    // moves the effect with it.
    AnimationClip clip = AnimationClip()
                             .Rotate("armMain", through(windUp.arm, blow.arm))
                             .Move("armMain", through(Vector2(windUp.reach, 0), Vector2(blow.reach, 0)))
                             .Rotate("weapon", through(windUp.weapon, blow.weapon))
                             .Rotate("body", through(windUp.body, blow.body))
                             .Rotate("head", through(-windUp.body / 2, -blow.body / 2))
                             .Rotate("armOff", through(windUp.body * 2, blow.body * 2))
                             .Rotate("legFront", through(windUp.lunge * -40, blow.lunge * 55))
                             .Rotate("legBack", through(windUp.lunge * 40, blow.lunge * -55))
                             .Move("Figure", through(Vector2(windUp.lunge, windUp.hop + leap), Vector2(blow.lunge, 0)))
                             .Call(hit, &ParticleAnimationEvents::ParticleEvent, variant);
    // What a thrower throws leaves its hand with the blow, as an arrow leaves its bow, and the next is there by the
    // time the arm is back.
    const ClipKeys<bool> loosed{{0, true}, {hit + 0.02f, false}, {Math::Lerp(hit, motion.attackLength, 0.7f), true}};
    // With the default times the weapon vanishes at 0.77 and is back at 1.135, before the arm
    // comes to rest at 1.3.
    if (motion.style == AttackStyle::Throw) clip.Active("weapon", loosed);
    if (motion.style == AttackStyle::Bow) clip.Active("shot", loosed);
    return clip;
}

// There and back again.
template <class Value>
ClipKeys<Value> Sway(float period, Value from, Value to) {
    // The first and last keys are equal, so a clip that loops over this period has no jump at the
    // seam.
    return {{0, from}, {period / 2, to}, {period, from}};
}

// The open and the closed eyes switch at the same two moments, so one pair shows at a time; change
// both rows together. The blink, from 1.2 to 1.3, has to fall inside the period.
AnimationClip BreathingClip() {
    constexpr float period = 1.7f;
    return AnimationClip()
        .Move("body", Sway(period, Vector2(), Vector2(0, -0.045f)))
        .Rotate("head", Sway(period, 1.0f, -2.0f))
        .Rotate("armMain", Sway(period, 0.0f, 5.0f))
        .Rotate("armOff", Sway(period, 0.0f, -5.0f))
        .Rotate("back", Sway(period, 0.0f, -4.0f))
        .Active("eyes open", {{0, true}, {1.2f, false}, {1.3f, true}})
        .Active("eyes blink", {{0, false}, {1.2f, true}, {1.3f, false}})
        .Loop();
}

// The hips bob twice in a stride, once for each step. One bob lasts 0.28 and the second is laid in
// 0.28 later, which fills the stride of 0.56. The hips are highest at 0.14, as the legs pass each
// other.
AnimationClip WalkingClip() {
    constexpr float stride = 0.56f;
    const ClipKeys<Vector2> bob = Sway(stride / 2, Vector2(), Vector2(0, 0.1f));
    return AnimationClip()
        .Rotate("legFront", Sway(stride, 32.0f, -32.0f))
        .Rotate("legBack", Sway(stride, -32.0f, 32.0f))
        .Rotate("armMain", Sway(stride, -10.0f, 12.0f))
        .Rotate("armOff", Sway(stride, 18.0f, -18.0f))
        .Rotate("body", Sway(stride, -6.0f, -3.0f))
        .Move("hips", bob)
        .With(AnimationClip().Move("hips", bob), stride / 2)
        .Loop();
}

// Breathing leaves the hips and legs alone, so single keys can hold them in the seated pose while
// the rest goes on moving.
AnimationClip SittingClip() {
    return BreathingClip()
        .Move("hips", {{0, {0, -0.26f}}})
        .Move("legFront", {{0, {0.08f, 0}}})
        .Move("legBack", {{0, {0.08f, 0}}})
        .Rotate("legFront", {{0, 68}})
        .Rotate("legBack", {{0, 62}});
}

AnimationClip KnockedOutFace() {
    return AnimationClip().Active("eyes open", {{0, false}}).Active("eyes out", {{0, true}});
}

// The "DeathPlaying" flag is cleared at 0.9, when the shadow has shrunk to nothing, well after the
// body comes to rest at 0.45.
AnimationClip DeathClip() {
    return KnockedOutFace()
        .Rotate("Figure", {{0, 0}, {0.45f, 84, Ease::OutBounce}})
        .Move("Figure", {{0, {}}, {0.16f, {-0.05f, 0.55f}, Ease::Out}, {0.4f, {0.2f, 0.25f}, Ease::In}})
        .Rotate("armMain", {{0, 0}, {0.3f, 70}})
        .Rotate("legFront", {{0, 0}, {0.3f, 30}})
        .Scale("Shadow", {{0.5f, 1}, {0.9f, 0}})
        .Call(0.9f, [](Animator& animator) { AnimatorExtension::SetBool(animator, "DeathPlaying", false); });
}

// The special attack holds its blow, can fire on in a loop, or waits with an empty hand for what it threw to return.
AnimationClip SpecialImpactClip(const CharacterMotion& motion) {
    // Starts from the blow that the special attack struck, as both read variant 0, and eases to
    // rest. For a slash the arm goes from -22 to -13.2 at 0.4 and to 0 at 0.55.
    const AttackPose blow = PosesOf(motion.style, 0).second;
    return AnimationClip(0.55f)
        .Rotate("armMain", {{0, blow.arm}, {0.4f, blow.arm * 0.6f}, {0.55f, 0}})
        .Rotate("weapon", {{0, blow.weapon}, {0.55f, 0}})
        .Rotate("body", {{0, blow.body}, {0.55f, 0}})
        .Stretch("Figure", {{0, {1.12f, 0.86f}}, {0.12f, {0.95f, 1.06f}}, {0.3f, {1, 1}}})
        .Move("Figure", {{0, {blow.lunge, 0}}, {0.55f, {}}});
}

AnimationClip SpecialImpactLoopClip(const CharacterMotion& motion) {
    // Kicks back for the first 0.066 of each beat and settles by 0.22. It returns to the blow and
    // not to rest, so the way out to Idle has to do the blending.
    const AttackPose blow = PosesOf(motion.style, 0).second;
    constexpr float beat = 0.22f;
    return AnimationClip()
        .Rotate("armMain", {{0, blow.arm}, {beat * 0.3f, blow.arm + 14}, {beat, blow.arm}})
        .Rotate("weapon", {{0, blow.weapon}, {beat * 0.3f, blow.weapon + 8}, {beat, blow.weapon}})
        .Rotate("body", {{0, blow.body * 0.6f}, {beat * 0.3f, blow.body * 0.6f + 4}, {beat, blow.body * 0.6f}})
        .Move("Figure", {{0, {}}, {beat * 0.3f, {-0.06f, 0}}, {beat, {}}})
        .Loop();
}

AnimationClip SpecialIdleClip() {
    constexpr float period = 1.1f;
    return AnimationClip()
        .Rotate("armMain", Sway(period, 70.0f, 80.0f))
        .Rotate("armOff", Sway(period, -10.0f, -20.0f))
        .Rotate("body", Sway(period, -4.0f, -7.0f))
        .Move("body", Sway(period, Vector2(), Vector2(0, -0.04f)))
        .Rotate("head", Sway(period, 4.0f, 8.0f))
        .Loop();
}

// Lies still, as at the end of the fall.
AnimationClip DeathIdleClip() {
    // These values repeat the last keys of DeathClip. Change them together, or the body jumps
    // between the two poses.
    return KnockedOutFace()
        .Rotate("Figure", {{0, 84}})
        .Move("Figure", {{0, {0.2f, 0.25f}}})
        .Rotate("armMain", {{0, 70}})
        .Rotate("legFront", {{0, 30}})
        .Scale("Shadow", {{0, 0}})
        .Loop();
}

// Drawn up and spun round into the boss's vortex.
AnimationClip VortexSuckClip() {
    // Two full turns while the figure rises and shrinks to nothing at 1.2. It does not loop, and
    // BodyStates gives its state no way out.
    return KnockedOutFace()
        .Rotate("Figure", {{0, 0}, {1.2f, 720, Ease::In}})
        .Move("Figure", {{0, {}}, {0.3f, {0, 0.3f}, Ease::Out}, {1.2f, {0, 1.4f}, Ease::In}})
        .Scale("Figure", {{0, 1}, {0.4f, 1.08f}, {1.2f, 0, Ease::In}})
        .Rotate("armMain", Sway(0.3f, 40.0f, 120.0f))
        .Rotate("armOff", Sway(0.3f, -40.0f, -120.0f))
        .Scale("Shadow", {{0, 1}, {0.6f, 0}});
}

// Where several transitions fit, the order in which they are added decides, so narrower conditions
// stand before wider ones throughout.
StateMachine BodyStates(const CharacterMotion& motion) {
    constexpr float fade = 0.12f;
    constexpr float blend = 0.3f;
    // Each phase sets this flag on entry and clears it on exit. Moving from one phase to the next
    // therefore clears it and sets it again, and a phase cut short by death or a stun still leaves
    // it cleared.
    const AnimatorId special = "SpecialAttackPlaying";
    StateMachine machine;
    // Only the bow's clips move "shot", and a figure may come without that node.
    machine.MayLack({"shot"});
    machine.Add("Idle", BreathingClip()).To("Walk", {When::True("Walk")}, fade).To("Sit", {When::True("Sit")}, fade);
    machine.Add("Walk", WalkingClip()).To("Idle", {When::False("Walk")}, fade);
    machine.Add("Sit", SittingClip()).To("Idle", {When::False("Sit")}, fade);
    for (int variant = 0; variant < characterAttackVariants; ++variant) {
        // The parameter scales the whole clip, the blow and its event included: at a speed of 2, a
        // blow keyed at 0.75 lands after 0.375.
        machine.Add("Attack" + std::to_string(variant), AttackClip(motion, variant, 0))
            .Speed(1, "AttackSpeed")
            .Then("Idle", fade);
    }

    // While any phase of the special attack plays, "SpecialAttackPlaying" is set; it is cleared on the way out.
    machine.Add("Special", AttackClip(motion, characterSpecialAttackVariant, 0.9f))
        .Speed(1, "AttackSpeed")
        .SetOnEntry(special, true)
        .SetOnExit(special, false)
        .Then("SpecialIdle", {When::True("SpecialAttackIdle")}, fade)
        .Then("SpecialImpact", {When::True("SpecialAttackImpact")})
        .Then("Idle", fade);
    // The blended way into the loop comes first; without the blend flag the second one cuts
    // straight over. When no loop is asked for, the impact plays out and goes to Idle.
    machine.Add("SpecialImpact", SpecialImpactClip(motion))
        .SetOnEntry(special, true)
        .SetOnExit(special, false)
        .To("SpecialImpactLoop", {When::True("SpecialAttackImpactLooping"), When::True("BlendSpecialAttackImpact")},
            blend)
        .To("SpecialImpactLoop", {When::True("SpecialAttackImpactLooping")})
        .Then("Idle", fade);
    // The loop has no end of its own: it fires on until the looping flag is cleared.
    machine.Add("SpecialImpactLoop", SpecialImpactLoopClip(motion))
        .SetOnEntry(special, true)
        .SetOnExit(special, false)
        .To("Idle", {When::False("SpecialAttackImpactLooping"), When::True("BlendSpecialAttackImpact")}, blend)
        .To("Idle", {When::False("SpecialAttackImpactLooping")}, fade);
    // Waits until the idle flag drops. The impact is tested first, since the plain way to Idle
    // would fit as well.
    machine.Add("SpecialIdle", SpecialIdleClip())
        .SetOnEntry(special, true)
        .SetOnExit(special, false)
        .To("SpecialImpact", {When::False("SpecialAttackIdle"), When::True("SpecialAttackImpact")}, fade)
        .To("Idle", {When::False("SpecialAttackIdle")}, fade);

    // A quick version of the style's first attack, with the blow at 0.25 and the end at 0.6. It
    // ignores "AttackSpeed", and lets off the event of variant 0.
    machine.Add("Counter", AttackClip({motion.style, 0.25f, 0.6f}, 0, 0)).Then("Idle", fade);
    machine.Add("Stun", KnockedOutFace().Rotate("body", Sway(0.9f, -9.0f, 9.0f)).Loop())
        .To("Idle", {When::False("Stun")}, fade);
    // A figure revived before 0.9 never reaches the call that clears "DeathPlaying", so leaving
    // the state clears it as well.
    machine.Add("Die", DeathClip()).SetOnExit("DeathPlaying", false).To("Idle", {When::False("Die")});
    machine.Add("DeathIdle", DeathIdleClip()).To("Idle", {When::False("Die")}, fade);
    machine.Add("VortexSuck", VortexSuckClip());

    // The unit that is merged away leaps into the one that stays; into a three-star unit with a higher arc.
    for (const auto& [name, height] : {std::pair("Merge Source", 0.5f), std::pair("Merge Source 3", 1.1f)}) {
        // The figure starts 1.3 behind its own origin, draws back, and dives to the origin at 0.6,
        // at half its size. No transition follows, so it does not go back to Idle by itself.
        machine.Add(name,
                    AnimationClip()
                        .Move("Figure",
                              {{0, {-1.3f, 0}}, {0.25f, {-1.5f, height}, Ease::Out}, {0.6f, {0, 0.2f}, Ease::InCubic}})
                        .Rotate("Figure", {{0, 0}, {0.25f, 12}, {0.6f, -20}})
                        .Scale("Figure", {{0.3f, 1}, {0.6f, 0.5f}}));
    }
    // Crouches until 0.45 and springs up at 0.6, the moment the source's leap ends if both start
    // together.
    machine
        .Add("Merge Target",
             AnimationClip(0.8f)
                 .Stretch("Figure",
                          {{0, {1, 1}}, {0.45f, {1.2f, 0.7f}}, {0.6f, {0.9f, 1.15f}}, {0.8f, {1, 1}, Ease::OutBack}})
                 .Rotate("armMain", {{0, 0}, {0.45f, -20}, {0.65f, 120}, {0.8f, 0}}))
        .Then("Idle", fade);
    machine
        .Add("Entrance", AnimationClip()
                             .Scale("Figure", {{0, 0.4f}, {0.7f, 1, Ease::OutElastic}})
                             .Rotate("armMain", {{0, 0}, {0.25f, 70}, {0.7f, 70}, {1, 0}}))
        .Then("Idle", fade);
    machine.StartIn("Entrance", {When::Equal("Start Mode", 1)});

    // Added before the other interruptions, so death wins when it comes along with a stun or an
    // attack. "Die" stays true while the figure lies there; without the exclusions the fall would
    // start over.
    machine.AnyBut({"Die", "DeathIdle", "VortexSuck"}).To("Die", {When::True("Die")}, 0.05f);
    // A figure that is dead or caught in the vortex takes no stun, merge, counter or attack.
    auto& awake = machine.AnyBut({"Die", "DeathIdle", "VortexSuck"});
    awake.To("Stun", {When::True("Stun")}, fade)
        .To("Merge Source 3", {When::Trigger("Merge Source"), When::True("ThreeStarMerge")})
        .To("Merge Source", {When::Trigger("Merge Source")})
        .To("Merge Target", {When::Trigger("Merge Target")}, fade)
        .To("Counter", {When::Trigger("Counter")}, 0.05f)
        .To("Special", {When::Trigger("Attack"), When::Equal("AttackVariant", characterSpecialAttackVariant)}, fade);
    // Adds a tested transition for each variant above 0; with two variants that is "Attack1"
    // alone.
    for (int variant = characterAttackVariants - 1; variant > 0; --variant) {
        awake.To("Attack" + std::to_string(variant), {When::Trigger("Attack"), When::Equal("AttackVariant", variant)},
                 fade);
    }
    // Has no test of the variant, so it takes 0 and any number without a state of its own. It must
    // come after the tested ones, or it would swallow their triggers.
    awake.To("Attack0", {When::Trigger("Attack")}, fade);
    // Walking off cuts an attack short. The names are written out, so a further attack variant has
    // to be added here by hand.
    machine.From({"Attack0", "Attack1", "Special"}).To("Walk", {When::True("Walk")}, fade);
    return machine;
}

// The flinch has a layer of its own, so a hit can squash the figure without breaking off the
// attack or walk in the body layer.
StateMachine FlinchStates() {
    StateMachine machine;
    // Has no clip, so between hits this layer moves nothing.
    machine.Add("Steady");
    machine.Add("Flinch", AnimationClip().Stretch("Figure", {{0, {1, 1}}, {0.06f, {1.1f, 0.88f}}, {0.22f, {1, 1}}}))
        .Then("Steady");
    machine.Any().To("Flinch", {When::Trigger("Hit")});
    return machine;
}

} // namespace

AnimatorController CharacterAnimations(const CharacterMotion& motion) {
    // The first request for a motion puts an empty controller in the map, and the reference lets
    // the next line fill it in place. All three members of the motion form the key, so figures
    // that differ only in attack time get separate controllers.
    AnimatorController& controller = App().Local<CharacterControllers>().byMotion[motion];
    if (!controller) controller = AnimatorController::Layered({BodyStates(motion), FlinchStates()});
    return controller;
}

// Returns three entries: the two ordinary variants at 0 and 1, and the special attack at 2, which
// is characterSpecialAttackVariant. A new variant needs a field in Blow and a place in the loop
// below.
std::vector<ParticleAnimationParameter> CharacterAttackParticles(AttackStyle style) {
    using enum ParticleType;
    // Where a blow lands, in front of a figure that faces right, and the effect of each variant.
    struct Blow {
        ParticleType variant0;
        ParticleType variant1;
        ParticleType special;
        // One spot serves all three effects of a style.
        Vector3 at;
    };
    const Blow blow = [style]() -> Blow {
        switch (style) {
            case AttackStyle::Smash:
                return {GroundSmash, GroundDustR, GroundSmash, {1.1f, 0.1f, 0}};
            case AttackStyle::Stab:
                return {Stab, QuickStab, LightsideStab, {1.2f, 0.8f, 0}};
            case AttackStyle::Punch:
                return {ShieldBash, ArmSpinFront, GroundSmash, {0.9f, 0.8f, 0}};
            case AttackStyle::Bow:
                return {BowShot, BowShot, SniperShotCharge, {0.9f, 1, 0}};
            case AttackStyle::Gun:
                return {MuzzleFlash, MuzzleFlash, MuzzleFlashPink, {1.1f, 0.95f, 0}};
            case AttackStyle::Cast:
                return {MagicShotCharge, MagicShot, MagicShotCharge, {0.7f, 1.4f, 0}};
            case AttackStyle::Throw:
                return {ArmSpin, ArmSpinFront, CharacterSpin, {0.5f, 1.2f, 0}};
            case AttackStyle::Slash:
                break;
        }
        // Slash ends up here, as in PosesOf.
        return {SlashDown, SlashUp, XSlashDown, {1, 0.85f, 0}};
    }();
    std::vector<ParticleAnimationParameter> parameters;
    // This order makes the index of an effect equal to the variant number that AttackClip passes
    // on.
    for (const ParticleType type : {blow.variant0, blow.variant1, blow.special}) {
        parameters.push_back(
            {.particleType = type, .emitParameters = {.position = blow.at, .rotation = Quaternion(1, 0, 0, 0)}});
    }
    return parameters;
}
