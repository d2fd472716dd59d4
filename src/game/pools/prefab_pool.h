// Hands out instances of one template and takes them back, so that short-lived things are not built again and again.
// When `T` is `Pooled`, its handles expire as it comes back. Items that are destroyed meanwhile are forgotten.
#pragma once

#include <algorithm>
#include <concepts>
#include <deque>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/pool_handle.h"
#include "game/root/game_behaviour.h"

template <class T>
class PrefabPool : public GameBehaviour {
public:
    // Must put a `T` on its node.
    Template prefab;

    // The item that has waited longest, or a new one. The caller shows and places it.
    T& Activate() {
        while (!inactive.empty() && !IsUsable(inactive.front())) inactive.pop_front();
        if (inactive.empty()) inactive.emplace_back(InstantiatePrefab());
        T& item = *active.emplace_back(inactive.front());
        inactive.pop_front();
        return item;
    }

    // An item that this pool has not handed out is hidden when asked, but not taken in.
    void Deactivate(T& item, bool hide = true) {
        if (hide) item.GetNode().SetActive(false);
        if (std::erase(active, &item) == 0) return;
        if constexpr (std::derived_from<T, Pooled>) item.ExpireHandles();
        inactive.emplace_back(item);
    }

    void ClearActive() {
        for (const Ref<T>& item : ActiveItems()) {
            if (item) Deactivate(*item);
        }
        std::erase(active, nullptr);
    }

    void DestroyInactive() {
        for (const Ref<T>& item : std::exchange(inactive, {})) {
            if (item) item->GetNode().Destroy();
        }
    }

    int ActiveCount() const { return static_cast<int>(std::ranges::count_if(active, IsUsable)); }
    int InactiveCount() const { return static_cast<int>(std::ranges::count_if(inactive, IsUsable)); }

    // From now on, new instances are made at the top of the scene.
    void ReleaseSpawnNodeInBuild() { spawnNode = nullptr; }

    // The next instance number, from 0. All pools of one item type share the count.
    static int IDCount() {
        int& count = App().Local<InstanceCounter>().count;
        if (++count == std::numeric_limits<int>::max()) count = 0;
        return count;
    }

protected:
    void OnInitialize() override {
        ClearActive();
        spawnNode = GetNode();
    }

    virtual T& InstantiatePrefab() { return Instantiate<T>(prefab, spawnNode.Get()); }

    // A copy, in the order they were handed out.
    std::vector<Ref<T>> ActiveItems() const { return active; }

private:
    struct InstanceCounter {
        int count = -1;
    };

    static bool IsUsable(const Ref<T>& item) { return item && !item->GetNode().IsDoomed(); }

    Ref<Node> spawnNode;
    std::vector<Ref<T>> active;
    std::deque<Ref<T>> inactive;
};
