// The flashes of light that go with a merge.
#pragma once

// Under the ids that assets/data/battle/merge.json names.
void RegisterMergeEffects();
