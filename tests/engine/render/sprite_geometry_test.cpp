/*
 * Checks the meshes built for sliced, filled and tiled sprites by sampling them: UvAt finds the
 * texture coordinates that a mesh shows at a point, ExpectUv compares them, and an empty result
 * means that nothing is drawn there. The cases share one area of 100 by 100 and one sprite of 40
 * by 40. Sampling leaves the number and order of triangles open.
 */
#include "engine/render/sprite_geometry.h"

#include <gtest/gtest.h>

namespace {

using namespace SpriteGeometry;

const Rect area{{0, 0}, {100, 100}};

// The borders differ so that a mix-up of sides shows: 20 lies at the y = 0 side, 4 at the opposite
// one.
Sprite Panel() {
    return Sprite(SpriteData{.uv = {{0, 0}, {1, 1}}, .size = {40, 40}, .border = {10, 4, 10, 20}});
}

// The texture coordinates drawn at a point, if any triangle covers it.
std::optional<Vector2> UvAt(const Mesh& mesh, Vector2 point) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::mat2 edges(Vector2(b.position - a.position), Vector2(c.position - a.position));
        // Solves point = a + x(b - a) + y(c - a). The point is inside when neither weight is
        // negative and their sum is at most 1; the tolerance lets points on a shared edge count.
        const Vector2 weights = glm::inverse(edges) * (point - Vector2(a.position));
        if (weights.x < -1e-5f || weights.y < -1e-5f || weights.x + weights.y > 1 + 1e-5f) continue;
        return a.uv + (b.uv - a.uv) * weights.x + (c.uv - a.uv) * weights.y;
    }
    return std::nullopt;
}

void ExpectUv(const Mesh& mesh, Vector2 point, Vector2 uv) {
    // An uncovered point becomes (-1, -1), too far from any coordinate between 0 and 1 to pass.
    EXPECT_LT(glm::distance(UvAt(mesh, point).value_or(Vector2(-1)), uv), 1e-4f) << point.x << ", " << point.y;
}

TEST(SpriteGeometryTest, SlicingKeepsTheBordersUntilTheyNoLongerFit) {
    Mesh mesh;
    AddSliced(mesh, Panel(), area, 2, false);
    // At scale 2 the left border is 20 wide and covers a quarter of the texture, so x = 10 gives
    // 10 / 20 * 0.25 = 0.125. The lower border is 40 high and covers half, so y = 20 gives 0.25.
    ExpectUv(mesh, {10, 20}, {0.125f, 0.25f});
    ExpectUv(mesh, {50, 96}, {0.5f, 0.95f});
    EXPECT_FALSE(UvAt(mesh, {50, 50}));
    EXPECT_EQ(Slices(Panel(), area, 2).ToSprite({10, 20}), Vector2(0.125f, 0.25f));

    mesh.Clear();
    // Side borders of 10 + 10 do not fit in a width of 10, so all borders are halved, in height
    // too: y = 5 is the middle of a lower border that is now 10 high.
    AddSliced(mesh, Panel(), {{0, 0}, {10, 100}});
    ExpectUv(mesh, {2.5f, 5}, {0.125f, 0.25f});
}

TEST(SpriteGeometryTest, FillsCutThePictureWithoutSqueezingIt) {
    struct Case {
        std::function<void(Mesh&)> add;
        Vector2 inside;
        Vector2 outside;
    };
    // Points lie just on either side of each cut. An amount of 7 fills no more than 1 does. The
    // last case sweeps 0.3 * 360 = 108 degrees counter-clockwise from the left: (60, 5) lies at
    // about 102 degrees, (70, 5) at about 114.
    const Case cases[] = {
        {[](Mesh& m) { AddLinearFill(m, Panel(), area, 0.3f); }, {29, 50}, {31, 50}},
        {[](Mesh& m) { AddLinearFill(m, Panel(), area, 0.3f, FillOrigin::Right); }, {71, 50}, {69, 50}},
        {[](Mesh& m) { AddLinearFill(m, Panel(), area, 0.3f, FillOrigin::Top); }, {50, 71}, {50, 69}},
        {[](Mesh& m) { AddLinearFill(m, Panel(), area, 7, FillOrigin::Bottom); }, {50, 99}, {50, 101}},
        {[](Mesh& m) { AddRadialFill(m, Panel(), area, 0.25f); }, {99, 98}, {99, 49}},
        {[](Mesh& m) { AddRadialFill(m, Panel(), area, 0.3f, FillOrigin::Left, false); }, {60, 5}, {70, 5}},
    };
    for (const auto& [add, inside, outside] : cases) {
        Mesh mesh;
        add(mesh);
        ExpectUv(mesh, inside, inside / 100.0f);
        EXPECT_FALSE(UvAt(mesh, outside)) << outside.x << ", " << outside.y;
    }
}

TEST(SpriteGeometryTest, TilesFollowTheOffsetAndStopAtTheEdge) {
    Mesh mesh;
    AddTiled(mesh, Panel(), area, 1, {0.25f, 0});
    // The offset moves the tiles right by a quarter of 40: 5 / 40 - 0.25 = -0.125, which wraps
    // round to 0.875.
    ExpectUv(mesh, {5, 90}, {0.875f, 0.25f});
    ExpectUv(mesh, {60, 10}, {0.25f, 0.25f});
    EXPECT_FALSE(UvAt(mesh, {101, 50}));
    EXPECT_FALSE(UvAt(mesh, {-1, 50}));
}

} // namespace
