// The clips that all figures share, and the states between them.
#include <map>

#include "battle/presentation/character.h"
#include "engine/animation/state_machine.h"
#include "engine/core/application.h"

namespace {

struct CharacterControllers {
    std::map<CharacterMotion, AnimatorController> byMotion;
};

// One moment of an attack. Turns are in degrees, and shifts in world units towards the enemy.
struct AttackPose {
    float arm = 0;
    float weapon = 0;
    float body = 0;
    float reach = 0;
    float lunge = 0;
    float hop = 0;
};

// The wind-up and the blow.
std::pair<AttackPose, AttackPose> PosesOf(AttackStyle style) {
    switch (style) {
        case AttackStyle::Smash:
            return {{115, -25, 14, 0, -0.12f, 0.28f}, {-12, -62, -20, 0.06f, 0.42f}};
        case AttackStyle::Stab:
            return {{-25, -42, 9, -0.2f, -0.2f}, {22, -78, -13, 0.26f, 0.5f}};
        case AttackStyle::Punch:
            return {{-40, 0, 12, -0.2f, -0.16f}, {38, 0, -15, 0.3f, 0.52f}};
        case AttackStyle::Bow:
            return {{20, -14, 8, -0.08f, -0.08f}, {14, -10, -4, 0.12f, 0.05f}};
        case AttackStyle::Gun:
            return {{12, -12, -4, 0.08f, 0.04f}, {24, -4, 10, -0.12f, -0.18f}};
        case AttackStyle::Cast:
            return {{62, -38, 10, 0, -0.08f, 0.14f}, {12, -48, -11, 0.14f, 0.14f}};
        case AttackStyle::Throw:
            return {{150, 0, 15, -0.08f, -0.14f}, {18, -20, -15, 0.12f, 0.18f}};
        case AttackStyle::Slash:
            break;
    }
    return {{95, -10, 11, 0, -0.14f}, {-22, -58, -14, 0.1f, 0.42f}};
}

AnimationClip AttackClip(const CharacterMotion& motion, float leap) {
    const auto [windUp, blow] = PosesOf(motion.style);
    const float hit = motion.attackTime;
    const auto through = [&]<class Value>(Value raised, Value struck) {
        return ClipKeys<Value>{{0, Value{}},
                               {hit * 0.84f, raised},
                               {hit, struck, Ease::In},
                               {Math::Lerp(hit, motion.attackLength, 0.25f), struck},
                               {motion.attackLength, Value{}}};
    };
    return AnimationClip()
        .Rotate("armMain", through(windUp.arm, blow.arm))
        .Move("armMain", through(Vector2(windUp.reach, 0), Vector2(blow.reach, 0)))
        .Rotate("weapon", through(windUp.weapon, blow.weapon))
        .Rotate("body", through(windUp.body, blow.body))
        .Rotate("head", through(-windUp.body / 2, -blow.body / 2))
        .Rotate("armOff", through(windUp.body * 2, blow.body * 2))
        .Rotate("legFront", through(windUp.lunge * -40, blow.lunge * 55))
        .Rotate("legBack", through(windUp.lunge * 40, blow.lunge * -55))
        .Move("Figure", through(Vector2(windUp.lunge, windUp.hop + leap), Vector2(blow.lunge, 0)));
}

// There and back again.
template <class Value>
ClipKeys<Value> Sway(float period, Value from, Value to) {
    return {{0, from}, {period / 2, to}, {period, from}};
}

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

AnimationClip DeathClip() {
    return KnockedOutFace()
        .Rotate("Figure", {{0, 0}, {0.45f, 84, Ease::OutBounce}})
        .Move("Figure", {{0, {}}, {0.16f, {-0.05f, 0.55f}, Ease::Out}, {0.4f, {0.2f, 0.25f}, Ease::In}})
        .Rotate("armMain", {{0, 0}, {0.3f, 70}})
        .Rotate("legFront", {{0, 0}, {0.3f, 30}})
        .Scale("Shadow", {{0.5f, 1}, {0.9f, 0}})
        .Call(0.9f, [](Animator& animator) { animator.SetBool("DeathPlaying", false); });
}

StateMachine BodyStates(const CharacterMotion& motion) {
    constexpr float fade = 0.12f;
    StateMachine machine;
    machine.Add("Idle", BreathingClip()).To("Walk", {When::True("Walk")}, fade).To("Sit", {When::True("Sit")}, fade);
    machine.Add("Walk", WalkingClip()).To("Idle", {When::False("Walk")}, fade);
    machine.Add("Sit", SittingClip()).To("Idle", {When::False("Sit")}, fade);
    machine.Add("Attack", AttackClip(motion, 0)).Speed(1, "AttackSpeed").Then("Idle", fade);
    machine.Add("Special", AttackClip(motion, 0.9f))
        .Speed(1, "AttackSpeed")
        .SetOnEntry("SpecialAttackPlaying", true)
        .SetOnExit("SpecialAttackPlaying", false)
        .Then("Idle", fade);
    machine.Add("Counter", AttackClip({motion.style, 0.25f, 0.6f}, 0)).Then("Idle", fade);
    machine.Add("Stun", KnockedOutFace().Rotate("body", Sway(0.9f, -9.0f, 9.0f)).Loop())
        .To("Idle", {When::False("Stun")}, fade);
    machine.Add("Die", DeathClip()).To("Idle", {When::False("Die")});
    machine.Add("Merge Source",
                AnimationClip()
                    .Move("Figure", {{0, {-1.3f, 0}}, {0.25f, {-1.5f, 0.5f}}, {0.6f, {0, 0.2f}, Ease::InCubic}})
                    .Scale("Figure", {{0.3f, 1}, {0.6f, 0.5f}}));
    machine.Add("Merge Target", AnimationClip(0.8f).Stretch("Figure", {{0, {1, 1}}, {0.6f, {1.2f, 0.7f}}}))
        .Then("Idle", fade);
    machine
        .Add("Entrance", AnimationClip()
                             .Scale("Figure", {{0, 0.4f}, {0.7f, 1, Ease::OutElastic}})
                             .Rotate("armMain", {{0, 0}, {0.25f, 70}, {0.7f, 70}, {1, 0}}))
        .Then("Idle", fade);
    machine.StartIn("Entrance", {When::Equal("Start Mode", 1)});

    machine.Any().To("Die", {When::True("Die")}, 0.05f);
    machine.AnyBut({"Die"})
        .To("Stun", {When::True("Stun")}, fade)
        .To("Merge Source", {When::Trigger("Merge Source")})
        .To("Merge Target", {When::Trigger("Merge Target")}, fade)
        .To("Counter", {When::Trigger("Counter")}, 0.05f)
        .To("Special", {When::Trigger("Attack"), When::Equal("AttackVariant", 1)}, fade)
        .To("Attack", {When::Trigger("Attack")}, fade);
    machine.From({"Attack", "Special"}).To("Walk", {When::True("Walk")}, fade);
    return machine;
}

StateMachine FlinchStates() {
    StateMachine machine;
    machine.Add("Steady");
    machine.Add("Flinch", AnimationClip().Stretch("Figure", {{0, {1, 1}}, {0.06f, {1.1f, 0.88f}}, {0.22f, {1, 1}}}))
        .Then("Steady");
    machine.Any().To("Flinch", {When::Trigger("Hit")});
    return machine;
}

} // namespace

AnimatorController CharacterAnimations(const CharacterMotion& motion) {
    AnimatorController& controller = App().Local<CharacterControllers>().byMotion[motion];
    if (!controller) controller = AnimatorController::Layered({BodyStates(motion), FlinchStates()});
    return controller;
}
