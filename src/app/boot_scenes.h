// The three scenes that come before the game, in their build order.
#pragma once

// Starts the core and puts up the splash, which stays behind the other two.
void BuildBootScene();
void BuildConsentScene();
void BuildLoadingScene();
