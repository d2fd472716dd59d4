// The title picture, which is up from the first frame until the game has started.
#pragma once

class Node;

// On a canvas at the top of the scene.
void BuildSplash(Node& canvas);
