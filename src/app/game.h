// The framework's core, with the services that this game uses.
#pragma once

#include "framework/core/core.h"

class Game : public Core {
public:
    Game();
};
