// Draws what the desktop's outside services want in front of the game, which is suspended meanwhile.
#pragma once

#include "platform/overlay_queue.h"

class Node;

// From now on, shows the platform's overlays one at a time.
void ShowPlatformOverlays();

// Each fills a canvas, and destroys it once the player has closed it.
void BuildOverlay(Node& canvas, VideoOverlay video);
void BuildOverlay(Node& canvas, PurchaseOverlay purchase);
