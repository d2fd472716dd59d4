// The banner of a side's legendary hero. It is made hidden, and lands beside the field when a round is prepared.
#pragma once

#include "framework/animation/animator_parameter.h"
#include "game/audio/audio_ids.h"
#include "game/root/game_behaviour.h"
#include "game/run/run_state.h"

class Animator;

class TeamBonusVisual : public GameBehaviour {
public:
    // Does nothing again until `Restart` has hidden it.
    void Spawn();
    void Restart();

    // These two move its socket, on the side where that is.
    void ReturnToBasePosition() const { PlaceSocket(0); }
    void AdaptToSize() const;

    // Set by the template. Times are in seconds.
    Ref<Animator> animator;
    Ref<Node> particles;
    DelayedAudioSample sound{AudioSampleID::UI_SwordThud, 0.3f};
    AnimatorParameter defaultAnimationParameter;
    AnimatorParameter spawnParameter = "Spawn";
    float spawnDuration = 0.4f;
    float spawnDelay = 1;

private:
    void OnInitialize() override;
    void OnRunStateChanged(RunState state);
    void PlaceSocket(int extraColumns) const;
    Sequence Appear();

    SequenceHandle appearance;
    bool isSpawned = true;
};
