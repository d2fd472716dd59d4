/*
 * Exercises the reward manager without a core: which handler gets a reward, in what order a list
 * is paid, and what is logged when a payment or registration is impossible. The handler used here
 * records the amounts it receives, so its list shows both the choice of handler and the order.
 */
#include "services/rewards/reward_manager.h"

#include "support/engine_test.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

struct Till : IRewardHandler, Object {
    explicit Till(std::vector<std::string> ids) : ids(std::move(ids)) {}

    std::vector<std::string> handlerID() const override { return ids; }
    void ConsumeReward(const RewardSystem::RewardDefinition& reward) override { paid.push_back(reward.amount); }

    std::vector<std::string> ids;
    std::vector<int> paid;
};

std::shared_ptr<RewardSystem::RewardDefinition> RewardOf(std::string id, int amount) {
    auto reward = std::make_shared<RewardSystem::RewardDefinition>();
    reward->handlerID = std::move(id);
    reward->amount = amount;
    return reward;
}

using RewardManagerTest = EngineTest;

TEST_F(RewardManagerTest, PaysLastToFirstThroughTheHandlerThatTookTheIdFirst) {
    RewardManager manager;
    Till first({"A", "", "A"});
    Till second({"A", "B"});
    manager.RegisterRewardHandler(&first);
    manager.RegisterRewardHandler(&second);

    // Paid from the end: 3 goes to the first handler, 2 to the second, the null is passed over
    // silently, and 1 goes to the first. The empty and repeated ids at registration log nothing
    // either.
    manager.DistributeReward({RewardOf("A", 1), nullptr, RewardOf("B", 2), RewardOf("A", 3)});
    EXPECT_THAT(first.paid, ElementsAre(3, 1));
    EXPECT_THAT(second.paid, ElementsAre(2));

    // Unregistering goes by the ids that a handler names, so "A" goes with it even though the
    // first handler was serving that id.
    manager.UnregisterRewardHandler(&second);
    manager.DistributeReward(RewardOf("A", 4).get());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("[Reward] Missing reward handler ID: A")));
}

// Each of the four calls logs one error, in the order of the calls, and none of them throws.
TEST_F(RewardManagerTest, LogsWhatItCannotPayOrRegister) {
    RewardManager manager;
    Till nameless({});
    manager.RegisterRewardHandler(nullptr);
    manager.RegisterRewardHandler(&nameless);
    manager.DistributeReward(nullptr);
    manager.DistributeReward(RewardOf("", 1).get());
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Handler is NULL"), HasSubstr("with Null or Empty IDs"),
                                                HasSubstr("Reward is NULL"), HasSubstr("ID is null or empty")));
}

TEST_F(RewardManagerTest, AHandlerThatHasGoneFreesItsIdsAndDisablingDropsAll) {
    RewardManager manager;
    // The temporary handler is destroyed at the end of this statement, so the manager is left with
    // an id whose owner no longer exists.
    manager.RegisterRewardHandler(std::make_unique<Till>(std::vector<std::string>{"A"}).get());
    Till successor({"A"});
    manager.RegisterRewardHandler(&successor);
    manager.DistributeReward(RewardOf("A", 1).get());
    EXPECT_THAT(TakeLoggedErrors(), IsEmpty());

    manager.Disable();
    manager.DistributeReward(RewardOf("A", 2).get());
    EXPECT_THAT(successor.paid, ElementsAre(1));
    EXPECT_THAT(TakeLoggedErrors(), ElementsAre(HasSubstr("Missing reward handler")));
}

} // namespace
