// Templates that are known by an id and loaded on demand: the heroes' rigs and heads, and effects. Loads answer on the
// next frame, in the order they were asked for.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/load.h"
#include "engine/scene/node.h"

// A template that has been loaded without being instantiated.
struct LoadedTemplate : Object {
    Template build;
};

namespace Assets {

// A second template for an id replaces the first.
void Register(std::string id, Template build);
bool Exists(std::string_view id);

// The template at once, without counting a use. Empty when the id is unknown.
Template Find(std::string_view id);

// Fails when the id is unknown, the template throws, or the parent has been destroyed meanwhile. The new node is
// named after the id unless its template names it. Each success is one use of the id.
Load<Node> InstantiateAsync(std::string id, Node* parent, Keep keep = Keep::LocalPlacement);
Load<LoadedTemplate> LoadAsync(std::string id);

// Destroys a node that `InstantiateAsync` made, and ends its use at once. However else it is destroyed, its use ends
// with it.
void ReleaseInstance(Node& instance);

// Ends one use by `LoadAsync`. Without one it does nothing.
void Release(std::string_view id);
int UseCount(std::string_view id);

// Makes the loads of the chosen ids fail, for tests. An empty function ends that.
void FailLoads(std::function<bool(std::string_view id)> shouldFail);

} // namespace Assets
