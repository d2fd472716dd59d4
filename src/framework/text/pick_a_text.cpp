/*
 * Raises an event with a random text; a forced pick toggles the node so that OnEnabled runs again,
 * which picks only while onEnable is set.
 */
#include "framework/text/pick_a_text.h"

#include "engine/scene/node.h"
#include "framework/extensions/random_extensions.h"

void PickAText::PickText() const {
    onText.Invoke(RandomExtensions::GetRandom(texts));
}

void PickAText::ForcedPick() const {
    GetNode().SetActive(false);
    GetNode().SetActive(true);
}

void PickAText::OnEnabled() {
    if (onEnable) PickText();
}
