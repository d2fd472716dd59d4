// Names a template that is loaded on demand, and hands out the `T` on its root. Copies share what has been loaded, so
// a reference can sit in constant settings.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/load.h"
#include "engine/scene/node.h"

class ParticleSystem;

// The part that does not depend on the component's type.
class ComponentReferenceBase {
public:
    ComponentReferenceBase() = default;
    explicit ComponentReferenceBase(std::string asset) : asset(std::move(asset)) {}

    // The template's id; empty for a reference to nothing.
    const std::string& Asset() const { return asset; }
    explicit operator bool() const { return !asset.empty(); }
    bool IsLoaded() const { return state->isLoaded; }

    // Destroys the latest instance, if it still exists. Harmless to repeat.
    void ReleaseInstance() const;

    bool operator==(const ComponentReferenceBase& other) const { return asset == other.asset; }

    std::string ToStored() const { return asset; }
    void FromStored(std::string stored) { *this = ComponentReferenceBase(std::move(stored)); }

protected:
    struct State : Object {
        void Accept(Node* root, Component* found);

        Ref<Component> component;
        Ref<Node> shelf; // an inactive parent for what is loaded without being shown
        bool isLoaded = false;
    };

    Load<Node> Start(Node* parent, bool keepWorldPlacement) const;
    Node& Shelf() const;

    std::shared_ptr<State> state = std::make_shared<State>();

private:
    std::string asset;
};

template <class T>
class ComponentReference : public ComponentReferenceBase {
public:
    using ComponentReferenceBase::ComponentReferenceBase;

    // That of the latest load. None before one, and once it has been destroyed.
    T* GetComponent() const { return static_cast<T*>(state->component.Get()); }

    // A failed load completes with none.
    Load<T> InstantiateAsync(Node* parent, bool instantiateInWorldSpace = false) const {
        return Finish(Start(parent, instantiateInWorldSpace));
    }

    Load<T> InstantiateAsync(Vector3 position, Node* parent) const {
        const Load<Node> load = Start(parent, false);
        load.Then(state.get(), [position](Node* root) {
            if (!root) return;
            root->SetPosition(position);
            root->SetRotation({});
        });
        return Finish(load);
    }

    // The component can be read, but it is inactive and none of its hooks has run.
    Load<T> LoadAssetAsync() const { return InstantiateAsync(&Shelf()); }

    static bool ValidateAsset(const Node& object) { return object.Get<T>() != nullptr; }
    static bool ValidateAsset(std::string_view /*path*/) { return false; }

private:
    Load<T> Finish(const Load<Node>& load) const {
        const Load<T> result;
        load.Then(state.get(), [keptAlive = state, result](Node* root) {
            T* const found = root ? root->Get<T>() : nullptr;
            keptAlive->Accept(root, found);
            result.Complete(found);
        });
        return result;
    }
};

using ParticleSystemReference = ComponentReference<ParticleSystem>;
