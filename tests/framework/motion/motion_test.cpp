/*
 * Runs the motion components frame by frame on a subject node, some of them with a target node,
 * and compares positions, rotations and velocities with values worked out by hand. Shakes, slides
 * and stalkers need Run or Step to progress, while RotateMe and StalkAtOnce are checked without a
 * frame in between. The trajectory and average velocity cases are plain calculations and use no
 * fixture.
 */
#include "framework/motion/average_velocity.h"
#include "framework/motion/camera_shake.h"
#include "framework/motion/placement.h"
#include "framework/motion/slide_along_collider.h"
#include "framework/motion/stalker.h"
#include "framework/motion/trajectory.h"
#include "support/engine_test.h"

namespace {

class Motion : public EngineTest {
protected:
    Node& node = Node::Create("Subject");
    Node& target = Node::Create("Target");
};

} // namespace

TEST_F(Motion, ShakeLeavesTheCameraExactlyAsItWasHoweverItEnds) {
    const Quaternion rest = Math::FromEuler({10, 20, 30});
    node.SetLocalRotation(rest);
    auto& shake = node.Add<CameraShake>();
    const CameraShake::ShakeData heavy("Heavy", 40, 5, 0.5f);
    const CameraShake::ShakeData light("Light", 20, 1, 0.2f);
    // Stopping before anything was shaken must leave the rotation alone, since the rounds below
    // compare with rest.
    shake.StopShake();

    // Different ways for the heavy shake to end: by itself, by a stop, by another shake taking
    // over, or by the node going inactive.
    const std::function<void()> interruptions[] = {
        [] {},
        [&] { shake.StopShake(); },
        [&] { shake.Shake(light); },
        [&] { shake.Shake(2, 0.3f); }, // the default profile has no wobble goals yet
        [&] { shake.Shake(CameraShake::ShakeData("Gone at once", 20, 1, 9)); },
        [&] { node.SetActive(false); },
    };
    for (const auto& interrupt : interruptions) {
        shake.Shake(heavy);
        Run(0.2f);
        EXPECT_NE(node.LocalRotation(), rest);
        interrupt();
        Step(2);
        // The dot product of two rotations is the cosine of half the angle between them, so 0.01
        // allows about 16 degrees. A new shake that took the shaken pose for its rest pose could
        // drift away from here.
        EXPECT_NEAR(glm::dot(node.LocalRotation(), rest), 1, 0.01f);
        Run(0.35f);
        // An exact comparison, because the rounds share one node: an error left by one would be
        // carried into the next.
        EXPECT_EQ(node.LocalRotation(), rest);
        EXPECT_FALSE(shake.IsRunning());
        node.SetActive(true);
    }
}

TEST_F(Motion, SmoothShakeTurnsNoFasterThanItsLimit) {
    CameraShake::ShakeData profile("Smooth", 40, 80, 1);
    profile.smooth = true;
    node.Add<CameraShake>().Shake(profile);
    Run(0.5f);
    const float degrees = glm::angle(node.LocalRotation()) * Math::radiansToDegrees;
    EXPECT_NE(node.LocalRotation(), Quaternion());
    // 2.6 degrees after 0.5 s means a mean turning rate of at most 5.2 degrees a second.
    EXPECT_LE(degrees, 2.6f);
}

TEST_F(Motion, RotateMeLooksAlongAnyDirection) {
    auto& turner = node.Add<RotateMe>();
    // Straight up is the awkward direction: it is parallel to the vertical axis, so a cross
    // product of the two gives no sideways axis. The second check below wants that axis level,
    // which means no roll.
    for (const Vector3 look : {Vector3(1, 2, -3), Vector3(0, 1, 0), Vector3(-1, 0, 0)}) {
        turner.SetLookdir(look);
        EXPECT_LT(glm::distance(node.Rotation() * Vector3(0, 0, 1), glm::normalize(look)), 1e-5f);
        EXPECT_NEAR((node.Rotation() * Vector3(1, 0, 0)).y, 0, 1e-5f);
    }
}

TEST_F(Motion, SlideReleasesItsBodyAtTheFootOfTheBox) {
    auto& slide = node.Add<SlideAlongCollider>();
    slide.boxCollider = node.Add<BoxCollider>(Vector3(1, 6, 1));
    slide.slideSpeedOverTime = AnimationCurve::Constant(2);
    target.SetPosition({5, 3, 0});
    auto& body = target.Add<Rigidbody>();
    body.useGravity = false;

    slide.Slide(target.Add<BoxCollider>());
    // The body goes from y = 3 to 0 in this half second. At that pace it reaches -3, the foot of a
    // box 6 high around the origin, after 1 s, so the next 0.6 s take it past the end, where it
    // stops being kinematic.
    Run(0.5f);
    EXPECT_NEAR(target.Position().y, 0, 0.11f);
    EXPECT_TRUE(body.isKinematic);
    Run(0.6f);
    EXPECT_FALSE(body.isKinematic);
    EXPECT_LT(body.velocity.y, 0);
}

TEST_F(Motion, StalkerKeepsToItsRestrictions) {
    auto& stalker = node.Add<Stalker>();
    target.SetPosition({7, -4, 9});
    // The flags in ignore combine. An ignored axis keeps the node's own value, so X and Z stay 1
    // and 3. LowerY alone refuses to go down from 2 to -4; together with BelowY0 the node does go
    // down, but only to 0.
    const std::pair<int, Vector3> cases[] = {{0, {7, -4, 9}},
                                             {Stalker::X | Stalker::Z, {1, -4, 3}},
                                             {Stalker::Y | Stalker::BelowY0, {7, 2, 9}},
                                             {Stalker::BelowY0 | Stalker::LowerY, {7, 0, 9}},
                                             {Stalker::LowerY, {7, 2, 9}}};
    for (const auto& [ignore, expected] : cases) {
        node.SetPosition({1, 2, 3});
        stalker.ignore = ignore;
        stalker.StalkAtOnce(target);
        EXPECT_EQ(node.Position(), expected) << ignore;
    }
}

TEST_F(Motion, StalkersArriveAtTheirOwnPace) {
    target.SetPosition({6, 0, 0});
    auto& damped = node.Add<Stalker>();
    damped.movementType = Stalker::MovementType::SmoothDamp;
    int arrivals = 0;
    damped.onDone.AddListener([&] { ++arrivals; });
    Node& crate = Node::Create("Crate");
    auto& pushed = crate.Add<StalkerPhysicsBody>();
    pushed.physicsBody = crate.Add<Rigidbody>();
    pushed.physicsBody->isKinematic = true;
    damped.Stalk(&target);
    pushed.Stalk(&target);

    Run(0.5f);
    // Critically damped motion from rest leaves 6 * (1 + 3) * e^-3 of the way after 0.5 s, about
    // 1.2, so x is near 4.8. The crate moves evenly instead, 1.5 in 0.5 s, and needs 2 s for the
    // whole way.
    EXPECT_NEAR(node.Position().x, 6 - 24 * std::exp(-3.0f), 0.01f);
    EXPECT_NEAR(crate.Position().x, 1.5f, 0.07f);
    EXPECT_EQ(arrivals, 0);
    Run(2);
    EXPECT_NEAR(crate.Position().x, 6, 0.1f);
    // onDone is raised repeatedly, so a listener has to cope with more than one call.
    EXPECT_GT(arrivals, 1);
}

TEST(Trajectory, EveryLaunchPassesThroughTheTarget) {
    using namespace Trajectory;
    const Vector3 from(1, 1, 1);
    const Vector3 to(7, 3, 9);
    const Vector3 gravity(0, -10, 0);
    const Vector3 flat = HitTargetBySpeedMin(from, to, gravity, 15);
    const Vector3 high = HitTargetBySpeedMax(from, to, gravity, 15);
    for (const Vector3 launch :
         {HitTargetAtTime(from, to, gravity, 2), HitTargetByAngle(from, to, gravity, 60), flat, high}) {
        // Gravity has no x part, so the x speed stays constant and gives the flight time directly.
        const float time = (to.x - from.x) / launch.x;
        EXPECT_LT(glm::distance(from + launch * time + gravity * time * time / 2.0f, to), 1e-3f);
    }
    EXPECT_LT(flat.y, high.y);
    // The target lies 2 up and 10 away, at about 11 degrees, so a launch at 5 degrees can never
    // reach it and the answer is a zero vector.
    EXPECT_EQ(HitTargetByAngle(from, to, gravity, 5), Vector3());
    // Speed 2 is too slow to arrive; the expected launch is then at 45 degrees, 2 * sin 45 = 1.414
    // upwards.
    EXPECT_NEAR(HitTargetBySpeedMax(from, to, gravity, 2).y, std::sqrt(2.0f), 1e-5f);
}

TEST(AverageVelocity, StopsOnlyAfterBeingSlowForAWhile) {
    AverageVelocity average;
    average.precision = 2;
    // With precision 2 the magnitude is the mean of the last two speeds, such as (30 + 0) / 2 =
    // 15. The average is low from time 3 on: at 3.5 that still counts as moving, at 3.6 no longer.
    const std::tuple<float, float, float, bool> samples[] = {
        {1, 30, 30, true}, {2, 0, 15, true}, {3, 0, 0, true}, {3.5f, 2, 1, true}, {3.6f, 2, 2, false}};
    for (const auto& [time, speed, magnitude, isMoving] : samples) {
        average.Register({speed, 0, 0}, time);
        EXPECT_EQ(average.VelocityMagnitude(), magnitude) << time;
        EXPECT_EQ(average.IsMoving(), isMoving) << time;
    }
}
