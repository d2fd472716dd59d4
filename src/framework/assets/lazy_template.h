// Holders that fetch a registered template when it is first needed, and let go of it after its last user.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/deliveries.h"
#include "engine/scene/node.h"

class LazyTemplate {
public:
    explicit LazyTemplate(std::string resourcePath = {}) : resourcePath(std::move(resourcePath)) {}

    bool IsLoaded() const { return static_cast<bool>(assetMemory); }
    bool IsValid() const { return !resourcePath.empty(); }

    // None when the path names no template. The user may be none; each call wants one release by the same user.
    const Template* GetTemplate(const Node* user);
    void ReleaseTemplate(const Node* user);

    std::string resourcePath;

private:
    std::vector<Lifetime> usedBy;
    Template assetMemory;
};

class ILazyInstance {
public:
    virtual ~ILazyInstance() = default;
    virtual void AddEndOfObjectListener(std::function<void()> action) = 0;
};

// Builds one instance on demand, and destroys it when it reports its end.
template <std::derived_from<ILazyInstance> T>
class LazyInstance : public LazyTemplate, public Object {
public:
    using LazyTemplate::LazyTemplate;

    bool HasInstance() const { return static_cast<bool>(instance); }

    // Builds it only when `load` is set. None without a template.
    T* GetInstance(bool load, Node* parent) {
        if (load && !instance) Create(parent);
        return instance.Get();
    }

private:
    void Create(Node* parent) {
        const Template* build = GetTemplate(nullptr);
        if (!build) return ReleaseTemplate(nullptr);
        instance = Instantiate<T>(*build, parent);
        instance->AddEndOfObjectListener([self = Ref(this)] {
            if (self) self->OnCloseCallback();
        });
    }

    void OnCloseCallback() {
        if (!instance) return;
        std::exchange(instance, nullptr)->GetNode().Destroy();
        PostForNextFrame(this, [this] { ReleaseTemplate(nullptr); });
    }

    Ref<T> instance;
};
