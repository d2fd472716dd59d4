/*
 * Slides a row past the edges of a viewport and checks when it counts as fully or partly visible.
 */
#include "framework/extensions/rect_transform_extensions.h"

#include "engine/ui/rect_transform.h"
#include "support/engine_test.h"

namespace {

using RectExtensionsTest = EngineTest;

TEST_F(RectExtensionsTest, TouchingTheEdgeOfTheViewportCountsAsVisible) {
    RectTransform& viewport = RectOf(Node::Create("Viewport"));
    viewport.SetSize({100, 100});
    RectTransform& row = RectOf(viewport.GetNode().AddChild("Row"));
    row.SetSize({100, 20});
    RectTransformExtensions::SetAnchorY(row, 1, 1, 1);

    const struct {
        float y;
        bool fully;
        bool partly;
    } cases[] = {{0, true, true}, {1, false, true}, {20, false, true}, {21, false, false}, {-101, false, false}};
    for (const auto& [y, fully, partly] : cases) {
        row.SetAnchoredPosition({0, y});
        EXPECT_EQ(MathUGUI::IsFullyVisibleIN(row, viewport), fully) << y;
        EXPECT_EQ(MathUGUI::IsPartiallyVisibleIN(row, viewport), partly) << y;
    }
}

} // namespace
