#include "framework/assets/lazy_template.h"

#include <algorithm>

#include "engine/assets/assets.h"

const Template* LazyTemplate::GetTemplate(const Node* user) {
    if (!assetMemory) assetMemory = Assets::Find(resourcePath);
    usedBy.emplace_back(user);
    return assetMemory ? &assetMemory : nullptr;
}

void LazyTemplate::ReleaseTemplate(const Node* user) {
    if (const auto use = std::ranges::find(usedBy, Lifetime(user)); use != usedBy.end()) usedBy.erase(use);
    if (usedBy.empty()) assetMemory = nullptr;
}
