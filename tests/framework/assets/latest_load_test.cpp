#include "framework/assets/latest_load.h"

#include "support/engine_test.h"

namespace {

struct Figure : Component {};

class LatestLoadTest : public EngineTest {
protected:
    static Figure& NewFigure() { return Node::Create("Figure").Add<Figure>(); }

    auto Hear(std::string name) {
        return [this, name](Figure*) { heard.push_back(name); };
    }

    Node& owner = Node::Create("Place");
    std::vector<std::string> heard;
};

} // namespace

// A place that is moved keeps its load in the new place. The old one is as new, and one that is moved over lets go of
// what it was loading.
TEST_F(LatestLoadTest, AMovedLoadGoesOnInItsNewPlaceAndTheOldPlaceStartsAnew) {
    const Load<Figure> first;
    const Load<Figure> second;
    const Load<Figure> third;
    LatestLoad<Figure> moved;
    moved.Start(first, owner, Hear("first"));
    LatestLoad<Figure> taker = std::move(moved);
    EXPECT_TRUE(taker.IsLoading());
    EXPECT_FALSE(moved.IsLoading());
    EXPECT_EQ(moved.Get(), nullptr);

    moved.Drop();
    moved.Start(second, owner, Hear("second"));
    LatestLoad<Figure> overwritten;
    overwritten.Start(third, owner, Hear("third"));
    overwritten = std::move(moved);

    Figure& firstFigure = NewFigure();
    Figure& secondFigure = NewFigure();
    const Ref<Figure> thirdFigure = NewFigure();
    first.Complete(&firstFigure);
    second.Complete(&secondFigure);
    third.Complete(thirdFigure.Get());
    Step();
    EXPECT_THAT(heard, testing::UnorderedElementsAre("first", "second"));
    EXPECT_EQ(taker.Get(), &firstFigure);
    EXPECT_EQ(overwritten.Get(), &secondFigure);
    EXPECT_FALSE(thirdFigure);
    EXPECT_FALSE(moved.IsLoading());
}
