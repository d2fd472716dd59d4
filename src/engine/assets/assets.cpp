/*
 * Keeps node templates by id and counts their uses. The asynchronous calls post their work for the
 * next frame and look up the id only then, so a template registered in between is still found.
 * Finding, loading and instantiating go through Registry::Fetch, which obeys the failure test from
 * FailLoads. Exists, Release, UseCount and TemplateReference use Registry::Find and ignore that
 * test.
 */
#include "engine/assets/assets.h"

#include <map>
#include <stdexcept>

#include "engine/assets/template_reference.h"
#include "engine/core/application.h"

namespace {

struct Entry {
    LoadedTemplate loaded;
    int loads = 0;
    std::vector<Ref<Node>> instances;
};

struct Registry {
    Entry* Find(std::string_view id) {
        const auto entry = entries.find(id);
        return entry == entries.end() ? nullptr : &entry->second;
    }

    Entry* Fetch(std::string_view id) { return shouldFail && shouldFail(id) ? nullptr : Find(id); }

    // A map keeps its entries in place as others are added, so pointers and references to a loaded
    // template stay valid. The transparent comparison finds a string_view without building a
    // string.
    std::map<std::string, Entry, std::less<>> entries;
    std::function<bool(std::string_view)> shouldFail;
};

Registry& TheRegistry() {
    return App().Local<Registry>();
}

Node* TryInstantiate(const std::string& id, Node* parent, Keep keep) {
    Entry* entry = TheRegistry().Fetch(id);
    if (!entry) return nullptr;

    const Template placed = [&](Node& node) {
        node.SetName(id);
        // Runs after the name is set, so the template may choose another, and before SetParent
        // applies the requested placement.
        entry->loaded.build(node);
        node.SetParent(parent, keep);
    };
    Node* instance = nullptr;
    if (!RunGuarded([&] { instance = &Instantiate(placed, keep == Keep::LocalPlacement ? parent : nullptr); })) {
        return nullptr;
    }
    // Drops nodes that are already gone, so the list does not grow with every instance ever made.
    std::erase(entry->instances, nullptr);
    entry->instances.emplace_back(instance);
    return instance;
}

} // namespace

void Assets::Register(std::string id, Template build) {
    // Registering an id again swaps the template but keeps the entry's load count and instances.
    TheRegistry().entries[std::move(id)].loaded.build = std::move(build);
}

bool Assets::Exists(std::string_view id) {
    return TheRegistry().Find(id) != nullptr;
}

Template Assets::Find(std::string_view id) {
    const Entry* entry = TheRegistry().Fetch(id);
    return entry ? entry->loaded.build : nullptr;
}

Load<Node> Assets::InstantiateAsync(std::string id, Node* parent, Keep keep) {
    Load<Node> load;
    PostForNextFrame(nullptr, [load, id = std::move(id), parent = Ref(parent), hadParent = parent != nullptr, keep] {
        // A parent that was given but has vanished since the request gives null; without hadParent
        // the node would appear with no parent instead.
        load.Complete(hadParent && !parent ? nullptr : TryInstantiate(id, parent.Get(), keep));
    });
    return load;
}

Load<LoadedTemplate> Assets::LoadAsync(std::string id) {
    Load<LoadedTemplate> load;
    PostForNextFrame(nullptr, [load, id = std::move(id)] {
        Entry* entry = TheRegistry().Fetch(id);
        // Only a successful load counts as a use, and Release takes one such count back.
        if (entry) ++entry->loads;
        load.Complete(entry ? &entry->loaded : nullptr);
    });
    return load;
}

void Assets::ReleaseInstance(Node& instance) {
    // The use ends now rather than when the frame's destruction reaches the node.
    for (auto& [id, entry] : TheRegistry().entries) std::erase(entry.instances, Ref<Node>(instance));
    instance.Destroy();
}

void Assets::Release(std::string_view id) {
    Entry* entry = TheRegistry().Find(id);
    // Unknown ids and surplus releases are ignored, so the count cannot go below zero.
    if (entry && entry->loads > 0) --entry->loads;
}

int Assets::UseCount(std::string_view id) {
    Entry* entry = TheRegistry().Find(id);
    if (!entry) return 0;
    // Destroyed instances must go before counting: 2 loads and 3 instances, one of them destroyed,
    // make 4.
    std::erase(entry->instances, nullptr);
    return entry->loads + static_cast<int>(entry->instances.size());
}

void Assets::FailLoads(std::function<bool(std::string_view)> shouldFail) {
    TheRegistry().shouldFail = std::move(shouldFail);
}

const Template& TemplateReference::Get() const {
    const Entry* entry = TheRegistry().Find(id);
    if (!entry) throw std::out_of_range("There is no template with the id '" + id + "'");
    return entry->loaded.build;
}
