#include "engine/render/camera.h"

#include "support/engine_test.h"

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        platform.Screen().size = {1080, 1920};
        camera.GetNode().SetPosition({0, 0, -45});
        camera.fieldOfView = 40;
    }

    Camera& camera = Node::Create("Camera").Add<Camera>();
};

TEST_F(CameraTest, SeesTheWholeFieldWithTheBenchLargerAndLower) {
    EXPECT_NEAR(camera.WorldToViewportPoint({8, 0, 0}).x, 0.5f + 0.87f / 2, 0.005f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0, 6, 0}).y, 0.5f + 0.37f / 2, 0.005f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0, -6.85f, -18.75f}).y, 0.14f, 0.005f);
}

TEST_F(CameraTest, ScreenPointsAndRaysLeadBackToTheWorldPoint) {
    camera.GetNode().SetLocalEulerAngles({3, -4, 20});
    camera.GetNode().SetLocalScale(7);
    const Vector3 world(3, -5, -10);
    for (bool orthographic : {false, true}) {
        camera.orthographic = orthographic;
        const Vector3 screen = camera.WorldToScreenPoint(world);
        EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen), world), 1e-3f);
        const Ray ray = camera.ScreenPointToRay(screen);
        EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, world)), world), 1e-3f);
    }
}

TEST_F(CameraTest, AnnouncesEachFrameWithNoGraphicsDevice) {
    int announced = 0;
    camera.onPreRender.AddListener(&camera, [&] { ++announced; });
    Step(2);
    camera.SetEnabled(false);
    Step();
    EXPECT_EQ(announced, 2);
    EXPECT_EQ(Camera::Main(), nullptr);
}

} // namespace
