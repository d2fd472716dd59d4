// An endless, shuffled supply of chunk templates that does not give the same one twice in a row across a shuffle.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

// Templates are told apart by name.
struct ChunkTemplate {
    std::string name;
    Template build;
};

class ChunkDeck {
public:
    ChunkDeck(std::vector<ChunkTemplate> templates = {}) : templates(std::move(templates)) {}

    // Starts afresh, with the templates of these names at the end.
    void Shuffle(const std::vector<std::string>& namesInUse);

    // Throws for an empty deck.
    ChunkTemplate Draw();

    // Refuses an empty list.
    void Replace(std::vector<ChunkTemplate> replacement);

private:
    void Reshuffle();

    std::vector<ChunkTemplate> templates;
    std::size_t next = 0;
};
