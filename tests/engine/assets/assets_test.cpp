/*
 * Checks how loads answer, frame by frame, using two small templates, knight and archer, that the
 * fixture registers before each test. Watch and Await turn a load's answer into text in results,
 * so one list shows both the content and the order of callbacks and resumed coroutines. Nothing is
 * expected there until Step has run a frame. Use counts tell whether an asset is still held.
 */
#include "engine/assets/assets.h"

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class AssetsTest : public EngineTest {
protected:
    AssetsTest() {
        for (const char* id : {"knight", "archer"}) Assets::Register(id, [](Node& node) { node.AddChild("Body"); });
    }

    void Watch(const Load<Node>& load, Node& owner) {
        // A null node is noted as none. The owner ties the callback to its own life, so a
        // destroyed owner adds no entry at all.
        load.Then(&owner, [this](Node* node) { results.push_back(node ? node->Path() : "none"); });
    }

    Sequence Await(Load<Node> load) {
        co_await load;
        results.push_back("awaited " + load.Result()->Name());
    }

    Node& socket = Node::Create("socket");
    std::vector<std::string> results;
};

} // namespace

TEST_F(AssetsTest, LoadsAnswerOnALaterFrameInRequestOrder) {
    const Load<Node> first = Assets::InstantiateAsync("knight", &socket);
    const Load<Node> second = Assets::InstantiateAsync("archer", nullptr);
    // Watched in reverse, to show that answers follow the order of the requests and not of the
    // callbacks.
    Watch(second, socket);
    Watch(first, socket);
    socket.Add<Component>().StartSequence(Await(first));
    EXPECT_FALSE(first.IsDone());
    Step();
    EXPECT_THAT(std::exchange(results, {}), ElementsAre("socket/knight", "archer", "awaited knight"));

    // A callback added to a finished load is not run inside Then; it waits for a later frame like
    // the others.
    Watch(first, socket);
    EXPECT_THAT(results, IsEmpty());
    Step(2);
    EXPECT_THAT(results, ElementsAre("socket/knight"));
}

TEST_F(AssetsTest, AFailedLoadAnswersNone) {
    Assets::Register("faulty", [](Node&) { throw std::runtime_error("broken"); });
    Assets::FailLoads([](std::string_view id) { return id == "archer"; });
    for (const char* id : {"unknown", "faulty", "archer"}) Watch(Assets::InstantiateAsync(id, &socket), socket);
    Step();
    EXPECT_THAT(results, ElementsAre("none", "none", "none"));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre("broken"));
    EXPECT_EQ(socket.ChildCount(), 0);
}

TEST_F(AssetsTest, NothingArrivesForAnOwnerOrParentThatHasGone) {
    Node& gone = Node::Create("gone");
    Watch(Assets::InstantiateAsync("archer", &socket), gone);
    Watch(Assets::InstantiateAsync("knight", &gone), socket);
    gone.DestroyImmediate();
    Step();
    EXPECT_THAT(results, ElementsAre("none"));
    EXPECT_EQ(Assets::UseCount("knight"), 0);
}

TEST_F(AssetsTest, ReleasingEndsAUseAndMayBeRepeated) {
    const Load<Node> instance = Assets::InstantiateAsync("knight", &socket);
    const Load<LoadedTemplate> loaded = Assets::LoadAsync("knight");
    Step();
    EXPECT_EQ(Assets::UseCount("knight"), 2);
    EXPECT_NE(Instantiate(loaded.Result()->build).Find("Body"), nullptr);

    Assets::ReleaseInstance(*instance.Result());
    Assets::Release("knight");
    // The second release finds no use left and must leave the count at 0.
    Assets::Release("knight");
    Step();
    EXPECT_EQ(instance.Result(), nullptr);
    EXPECT_EQ(Assets::UseCount("knight"), 0);
}
