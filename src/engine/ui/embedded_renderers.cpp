/*
 * Draws the node's subtree into the canvas's own list, whose opacity is scaled meanwhile.
 */
#include "engine/ui/embedded_renderers.h"

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/scene/node.h"

void EmbeddedRenderers::Draw(DrawList& list, const Paint& paint) {
    const float outer = std::exchange(list.opacity, list.opacity * paint.color.a);
    DrawScene(GetNode(), ~Layers::Mask(Layers::portrait), list);
    // Whatever is drawn after this must not inherit the fade.
    list.opacity = outer;
}

void EmbeddedRenderers::OnCreated() {
    Graphic::OnCreated();
    GetNode().GetOrAdd<SortingGroup>().drawnByAncestor = true;
}
