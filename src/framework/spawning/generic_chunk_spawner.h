// An endless run of chunks from a deck of templates. `Chunk` is a component with `Initialize(spawner)`, in which it
// finds its own place.
#pragma once

#include <vector>

#include "framework/spawning/chunk_deck.h"

template <class Chunk>
class GenericChunkSpawner : public Component {
public:
    // Starts afresh from the chunks that were placed by hand.
    void Initialize() {
        for (const Ref<Chunk>& chunk : chunks) {
            if (chunk && std::ranges::count(sceneChunks, chunk) == 0) chunk->GetNode().Destroy();
        }
        std::erase(sceneChunks, nullptr);
        chunks = sceneChunks;

        std::vector<std::string> names;
        for (const Ref<Chunk>& chunk : chunks) names.push_back(chunk->GetNode().Name());
        deck.Shuffle(names);
        while (std::ssize(chunks) < startLevels) Spawn();
    }

    Chunk& Spawn() {
        const ChunkTemplate next = deck.Draw();
        Chunk& chunk = Instantiate<Chunk>(next.build, spawnUnder.Get());
        chunk.GetNode().SetName(next.name);
        chunk.GetNode().SetPosition(chunks.empty() ? startSpawnPoint->Position() : outOfSight);
        chunks.emplace_back(chunk);
        chunk.Initialize(*this);
        return chunk;
    }

    void ReplaceDeck(std::vector<ChunkTemplate> templates) { deck.Replace(std::move(templates)); }

    // Oldest first.
    const std::vector<Ref<Chunk>>& Chunks() const { return chunks; }

    ChunkDeck deck;
    std::vector<Ref<Chunk>> sceneChunks;
    int startLevels = 2;
    Ref<Node> spawnUnder;
    Ref<Node> startSpawnPoint;

private:
    static constexpr Vector3 outOfSight{1000, 0, 0};

    std::vector<Ref<Chunk>> chunks;
};
