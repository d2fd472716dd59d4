/*
 * Checks the order in which chunks are dealt from a deck, by giving them one-letter names and
 * reading the result as a string. The spawner case starts with a chunk already in the scene; the
 * other replaces a deck directly.
 */
#include "framework/spawning/generic_chunk_spawner.h"
#include "support/engine_test.h"

namespace {

struct Chunk : Component {
    void Initialize(GenericChunkSpawner<Chunk>&) { isInitialized = true; }

    bool isInitialized = false;
};

std::vector<ChunkTemplate> Named(std::string_view letters) {
    std::vector<ChunkTemplate> templates;
    for (const char letter : letters) templates.push_back({{letter}, [](Node& node) { node.Add<Chunk>(); }});
    return templates;
}

using ChunkSpawner = EngineTest;

} // namespace

TEST_F(ChunkSpawner, LeavesTheScenesChunksForLastAndNeverRepeatsAChunk) {
    auto& spawner = Node::Create("Spawner").Add<GenericChunkSpawner<Chunk>>();
    spawner.deck = Named("abcd");
    spawner.sceneChunks = {Node::Create("a").Add<Chunk>()};
    spawner.startLevels = 100;
    spawner.Initialize();

    std::string run;
    for (const Ref<Chunk>& chunk : spawner.Chunks()) run += chunk->GetNode().Name();
    ASSERT_EQ(run.size(), 100u);
    // The scene's own a stands at 0 and b, c and d must come first, so the next a is at 4.
    EXPECT_EQ(run.find('a', 1), 4u);
    EXPECT_EQ(std::ranges::adjacent_find(run), run.end()) << run;
    EXPECT_TRUE(spawner.Chunks().back()->isInitialized);
}

TEST_F(ChunkSpawner, NewDeckAvoidsTheOldOnesLastChunkWhenItCan) {
    // The old deck ends in b, so bbc has to begin with c; bbb offers nothing else and must still
    // deal b.
    for (const auto& [replacement, first] : {std::pair("bbc", "c"), std::pair("bbb", "b")}) {
        ChunkDeck deck = Named("ab");
        deck.Replace(Named(replacement));
        // An empty replacement is refused with one error, and the deck before it stays in use.
        deck.Replace({});
        EXPECT_EQ(TakeLoggedErrors().size(), 1u);
        EXPECT_EQ(deck.Draw().name, first);
    }
}
