#include "framework/assets/component_reference.h"

#include "engine/assets/assets.h"
#include "framework/logging/dev_log.h"

void ComponentReferenceBase::ReleaseInstance() const {
    if (state->component) Assets::ReleaseInstance(state->component->GetNode());
    if (const Ref<Node> shelf = std::exchange(state->shelf, nullptr)) shelf->Destroy();
    state->isLoaded = false;
}

void ComponentReferenceBase::State::Accept(Node* root, Component* found) {
    if (!root) DevLog::LogWarning("", "Unknown error loading addressable component.");
    component = found;
    isLoaded = found != nullptr;
}

Load<Node> ComponentReferenceBase::Start(Node* parent, bool keepWorldPlacement) const {
    return Assets::InstantiateAsync(asset, parent, keepWorldPlacement ? Keep::WorldPlacement : Keep::LocalPlacement);
}

Node& ComponentReferenceBase::Shelf() const {
    if (!state->shelf) {
        state->shelf = Node::Create(asset);
        state->shelf->SetActive(false);
        state->shelf->KeepAcrossScenes();
    }
    return *state->shelf;
}
