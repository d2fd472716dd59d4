// The places on a figure to which effects are attached.
#pragma once

#include "engine/records/named_enum.h"
#include "engine/scene/node.h"

NAMED_ENUM(CharacterSocket, Head, Hip, Root, Weapon, EnemyGlow, MergeGlow2Stars, MergeGlow3Stars);

struct SocketTransform {
    CharacterSocket type = CharacterSocket::Root;
    Ref<Node> transform;
};
