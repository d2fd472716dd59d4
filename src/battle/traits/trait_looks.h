// The templates that the traits' settings name: markers, auras, thrown shields and the revived figure.
#pragma once

void RegisterTraitLooks();
