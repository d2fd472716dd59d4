// The scene in which the game is played: the root, and every controller and screen below it.
#pragma once

void BuildMainGameScene();
