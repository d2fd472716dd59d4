// A hero's head, as the lists and badges show it. Heads that came from one template are counted, so that the template
// is let go when the last of them has gone.
#pragma once

#include <string>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/node.h"

class SpriteRenderer;

class UI_CharacterHead : public Component {
public:
    static constexpr Color lockedColor{0, 0, 0, 1};
    static constexpr Color unlockedColor{1, 1, 1, 1};
    static constexpr Color notSelectedColor{1, 1, 1, 0.5f};

    // Black while the hero is not owned.
    void SetLocked(bool isLocked);
    // Faded while another is chosen.
    void SetSelected(bool isSelected);
    // Every picture below the head.
    void FetchComponents();

    // The head loader calls this when a head arrives from the template `reference`.
    void TrackReference(std::string reference);
    static int ReferenceCount(const std::string& reference);

    // The head's pictures, drawn from the figure's art.
    std::vector<Ref<SpriteRenderer>> images;

protected:
    void OnDestroyed() override;

private:
    void Tint(const Color& color);

    std::string referenceSelf; // empty when the head was not loaded
};
