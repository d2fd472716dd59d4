/*
 * Passes one trait's shake settings on twice: to the shared camera, and to the striking pawn's
 * world for the background.
 */
#include "battle/traits/legendary/legendary_trait.h"

#include "battle/view/camera_controller.h"
#include "battle/world/world_controller.h"
#include "game/root/game_controller.h"

void ShakeBattle(const Pawn& cause, const BaseLegendarySettings& settings) {
    cause.GameController().cameraController->Shake(settings.shake);
    cause.World().TriggerLegendaryAnimation(settings.backgroundShakeIntensity);
}
