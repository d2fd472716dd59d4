// After a won stage, reveals one by one the heroes that the stage has made droppable, in a row that scrolls to each.
// The campaign completes the stage only once this page has closed.
#pragma once

#include <vector>

#include "engine/math/vector.h"
#include "framework/animation/animator_parameter.h"
#include "game/cards/card_id.h"
#include "ui/pages/ui_page.h"

class SmartButton;
class UI_NewCharacterHeroSlot;

NAMED_ENUM(NewCharacterPageState, Start = 0, Reveal = 1, RevealAvailable = 2, RevealFinished = 3, Closing = 4);

class UIPage_NewCharacters : public UIPage {
public:
    // Closes again at once when the stage unlocked nobody new.
    void RequestPage() override;
    void SetupCharacters();
    // Closes once every hero is shown, or reveals the next when reveals wait for presses.
    void OnPress();
    void SetReveal();
    void CloseReveal();
    void SetScrollbarPosition(int slot, bool immediate);
    void SetClosed() override;

    NewCharacterPageState State() const { return newCharacterPageState; }
    const std::vector<CardID>& NewCharacters() const { return newCharacters; }
    int RevealedCount() const { return revealID; }

    // Set by the template.
    std::vector<Ref<UI_NewCharacterHeroSlot>> heroSlots;
    Ref<Node> revealParticleSpot;
    Ref<Node> scrollContainer; // the row that moves
    Ref<Animator> revealAnimator;
    Ref<SmartButton> pressButton;
    AnimatorParameter reveal = "Reveal";
    AnimatorParameter revealAvailable = "RevealAvailable";
    AnimatorId preRevealIdleState = "PreRevealIdle";
    AnimatorId revealState = "Reveal";
    float delayShowCharacter = 0.9f; // seconds
    float delayParticles = 0.1f;
    float delayAfterReveal = 1;
    float scrollLerpFactor = 0.1f; // of the remaining distance in each frame
    bool automatedSequence = true;

private:
    void OnInitialize() override;
    void HandleUpdate() override;

    Sequence WaitUntilReady();
    Sequence RevealNext();
    void StartReveal();
    void SetRevealAvailable();
    void BurstAt(Node& spot);

    NewCharacterPageState newCharacterPageState = NewCharacterPageState::Start;
    int revealID = 0;
    int revealTotal = 0;
    Vector2 scrollDefaultPos;
    Vector2 scrollTargetPos;
    std::vector<CardID> newCharacters;
};

UIPage_NewCharacters& BuildNewCharactersPage(Node& node);
