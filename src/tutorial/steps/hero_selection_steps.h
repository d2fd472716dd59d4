// The first runs' rigged hero rolls: a known hero for the first two picks, a third copy of it for a merge, and later
// a roll of three equal heroes that fuse on the page.
#pragma once

#include "tutorial/tutorial_bases.h"

// The very first pick, at the start of the first run.
class FTUE_RiggedCharacterSelection_1 : public FTUE_BaseRiggedCharacterSelection {
public:
    FTUE_RiggedCharacterSelection_1();

    bool CanStart() override;
    // Once a hero stands on the field.
    bool CanComplete() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// The pick after the first won battle: a second copy of the first hero.
class FTUE_RiggedCharacterSelection_2 : public FTUE_BaseRiggedCharacterSelection {
public:
    FTUE_RiggedCharacterSelection_2();

    bool CanStart() override;
    bool CanComplete() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// The third copy, which merges the two on the field into a hero of two stars.
class FTUE_MergeTutorial : public FTUE_BaseRiggedCharacterSelection {
public:
    FTUE_MergeTutorial();

    bool CanStart() override;
    // Also once a third battle has been won, should the pick have been missed.
    bool CanComplete() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
};

// Three equal heroes in one roll of a later run; the page fuses them itself, so nothing is forced.
class FTUE_DuplicatesTutorial : public FTUE_BaseRiggedCharacterSelection {
public:
    FTUE_DuplicatesTutorial();

    bool CanStart() override;
    bool CanComplete() override;
    void ChangeToActive() override;
    void CheckStateOnLoad() override;
    void Save() override;

protected:
    void OnInitialize() override;
    // Three copies of the card, on the authored square or, when that is taken, the fallback.
    void RigSelection() override;
};
