// The splash overlay. It stays over every scene load of the start-up, until the game asks it to fade.
#pragma once

#include <vector>

#include "engine/scene/component.h"

class Graphic;

// Its node must be at the top of the scene.
class SplashScreenFade : public Component {
public:
    // The overlay that was created last, or none.
    static SplashScreenFade* Instance();
    static bool HasInstance() { return Instance() != nullptr; }
    // Does nothing without an overlay.
    static void FadeOutScreen();

    void FadeOut();
    void UpdateAlpha(float alpha) const;

    float fadeLength = 1; // seconds
    Ref<Graphic> logo;
    std::vector<Ref<Graphic>> splashSegments;
    // When clear, the node is only deactivated.
    bool destroyWhenDone = true;

private:
    void OnCreated() override;

    Sequence Fade();

    bool didFadeOut = false;
};
