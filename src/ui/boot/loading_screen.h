// What the player sees over the splash while the game loads.
#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "framework/animation/animator_parameter.h"

class Animator;

class UI_LoadingScreen : public Component {
public:
    // Only activates the screen, whose animator starts shown.
    void Open();
    // Calls back at once when the screen is open, and otherwise when it has opened.
    void Open(std::function<void()> callback);
    void Close();

    // Tells the player, in place of the signs of progress, that the game cannot start.
    void ShowFailure();

    Ref<Animator> animator;
    Ref<Node> progress;
    Ref<Node> failure;
    float openDuration = 1;  // seconds
    float closeDuration = 1; // seconds
    AnimatorParameter showParameter = "Show";

private:
    Sequence Show();
    Sequence Hide();

    std::function<void()> openCompleteCallback;
    SequenceHandle hiding;
};

// Makes a child of a canvas the screen.
UI_LoadingScreen& BuildLoadingScreen(Node& node);
