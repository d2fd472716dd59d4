/*
 * Plays a banner's landing as a sequence that `Spawn` starts and `Restart` cancels, and shifts the
 * banner outward or back with the run state. Placement moves the parent socket, not the banner
 * itself, so the landing animation is free to move the pieces locally.
 */
#include "battle/team/team_bonus_visual.h"

#include "battle/grid/dynamic_grid.h"
#include "battle/world/world_controller.h"
#include "engine/animation/animator.h"
#include "framework/animation/animator_extension.h"
#include "game/audio/audio_service.h"
#include "game/run/game_mode_controller.h"
#include "game/settings/art/camera_grid_adjustment.h"
#include "ui/pages/ui_page_controller.h"
#include "ui/pick/character_selection_page.h"

void TeamBonusVisual::OnInitialize() {
    // `isSpawned` starts out true, so `Spawn` is refused until this has cleared it.
    Restart();
    ReturnToBasePosition();
    GameMode().onRunStateChanged.AddListener(this, &TeamBonusVisual::OnRunStateChanged);
}

void TeamBonusVisual::OnRunStateChanged(RunState state) {
    if (state == RunState::Menu) {
        ReturnToBasePosition();
    } else {
        AdaptToSize();
    }
}

void TeamBonusVisual::Spawn() {
    if (isSpawned) return;
    Restart();
    // Set after `Restart`, which clears the flag.
    isSpawned = true;
    appearance = StartSequence(Appear());
}

void TeamBonusVisual::Restart() {
    appearance.Stop();
    animator->Play(defaultAnimationParameter);
    particles->SetActive(false);
    isSpawned = false;
}

Sequence TeamBonusVisual::Appear() {
    while (UIPages().characterSelection->IsActive()) co_await NextFrame();
    co_await Seconds(spawnDelay);
    // Requested together with the trigger; the default delay of 0.3 seconds makes the thud
    // coincide with the pole's impact in the landing clip.
    Audio().Play(sound.sample, sound.delay);
    AnimatorExtension::SetTrigger(animator, spawnParameter);
    co_await Seconds(spawnDuration);
    particles->SetActive(true);
}

void TeamBonusVisual::AdaptToSize() const {
    const int extraColumns = World().grid->Width() - ArtSettings().camera->baseSize;
    // A field of the base size or smaller leaves the socket where it was last put.
    if (extraColumns > 0) PlaceSocket(extraColumns);
}

void TeamBonusVisual::PlaceSocket(int extraColumns) const {
    const auto& layout = *ArtSettings().camera;
    Vector3 position =
        layout.baseTeamBonusPosition + static_cast<float>(extraColumns) * layout.teamBonusMovementPerIncreasedSize;

    Node& socket = *GetNode().Parent();
    // The layout describes the side with positive x, and the other is mirrored: a computed x of 4
    // becomes -4 for a socket at -1. The sign survives each placement, so this can be repeated,
    // and since the position is computed from the base each time, shifts do not add up.
    if (socket.LocalPosition().x <= 0) position.x = -position.x;
    socket.SetLocalPosition(position);
}
