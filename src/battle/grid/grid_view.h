// The field, the bench and their squares, as nodes.
#pragma once

class DynamicGrid;
class Node;

// On a new child of `world`, with no squares yet.
DynamicGrid& BuildGrid(Node& world);

void BuildFieldSquare(Node& node);
void BuildBenchSquare(Node& node);
