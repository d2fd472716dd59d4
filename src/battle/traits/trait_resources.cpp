/*
 * Makes a marker's node once from its template, hidden, then only moves, shows and hides it;
 * without a node these calls do nothing.
 */
#include "battle/traits/trait_resources.h"

#include "battle/grid/grid_square.h"

void TraitMarker::Create(const TemplateReference& look) {
    if (look) node.Hold(Instantiate(look.Get()));
    Hide();
}

void TraitMarker::ShowAt(const Vector3& position) {
    if (!node) return;
    // Moved before it is shown, so it never appears at its old place.
    node->SetPosition(position);
    node->SetActive(true);
}

void TraitMarker::ShowOn(const GridSquare* square) {
    if (square) {
        ShowAt(square->particleSocket->Position());
    } else {
        Hide();
    }
}

void TraitMarker::Hide() {
    if (node) node->SetActive(false);
}
