/*
 * Runs the store controller on a scripted store and follows purchases through the ledger file that
 * keeps them until they are consumed. A launch needs a Step to connect, and requests are answered
 * in the Step after them. Several tests put their own ledger, or a folder of the same name, in
 * place to see what is salvaged, what is set aside and when selling stops.
 */
#include "services/store/iap_controller.h"

#include "platform/files.h"
#include "services/services_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class StoreTest : public ServicesTest {
protected:
    void AddServices(Core& core) override { core.serviceCreators.push_back(std::make_unique<StoreServiceCreator>()); }

    static IAPController& Store() { return *Core::GetService<IAPController>(); }

    // Sets the decision on every call, so an earlier Decline does not carry over. The callback
    // writes to a local, which means that the answer has to arrive within the one Step; if it does
    // not, value() throws.
    StoreResult Buy(const std::string& id, Decision decision = Decision::Accept) {
        platform.Store().decision = decision;
        std::optional<StoreResult> answer;
        Store().Purchase(id, "STORE", [&](StoreResult result, const StoreProduct*) { answer = result; });
        EXPECT_FALSE(answer) << "answered inside the request";
        Step();
        return answer.value();
    }

    // The result code is not looked at, so an empty list means only that no product was handed
    // back.
    std::vector<std::string> Restore() {
        std::vector<std::string> ids;
        Store().Restore([&](StoreResult, const std::vector<const StoreProduct*>& products) {
            for (const StoreProduct* product : products) ids.push_back(product->id);
        });
        Step();
        return ids;
    }
};

TEST_F(StoreTest, SellsOnlyOnceConnectedAndCanTryAgain) {
    platform.Store().failure = StoreResult::StoreUnavailable;
    Launch();
    std::vector<StoreResult> heard;
    // Added before the first Step, so it also hears the failed first attempt, whose outcome
    // arrives during the Buy below.
    Store().onInitialized.AddListener([&](StoreResult result) { heard.push_back(result); });
    EXPECT_EQ(Buy("pack_1"), StoreResult::NotInitialized);
    EXPECT_EQ(Store().GetEnabledProduct("pack_1"), nullptr);

    platform.Store().failure.reset();
    // The first round connects and the second finds the store already connected, which is
    // announced through the same event.
    for (int i = 0; i < 2; ++i) {
        Store().Initialize();
        Step();
    }
    EXPECT_THAT(heard,
                ElementsAre(StoreResult::StoreUnavailable, StoreResult::Success, StoreResult::AlreadyInitialized));
    EXPECT_EQ(Store().EnabledProducts().size(), Store().Catalog().size());
    EXPECT_EQ(Store().GetEnabledProduct("pack_1")->price, "$0.99");
}

TEST_F(StoreTest, APurchaseWaitsAcrossRestartsUntilItIsConsumed) {
    Launch();
    Step();
    EXPECT_EQ(Buy("SomeWeirdID"), StoreResult::ProductUnavailable);
    EXPECT_EQ(Buy("pack_1", Decision::Decline), StoreResult::Cancelled);
    EXPECT_FALSE(Store().HasUnclaimedProducts());
    EXPECT_EQ(Buy("pack_1"), StoreResult::Success);

    Relaunch();
    Step();
    // The store would accept, but the purchase from the last run is still unclaimed, so the same
    // product cannot be sold again before it is consumed.
    EXPECT_EQ(Buy("pack_1"), StoreResult::DuplicateTransaction);
    EXPECT_THAT(Restore(), ElementsAre("pack_1"));
    Store().Consume("pack_1");

    Relaunch();
    Step();
    EXPECT_THAT(Restore(), IsEmpty());
    EXPECT_EQ(Buy("pack_1"), StoreResult::Success);
}

TEST_F(StoreTest, AnUnreadableLedgerIsSetAsideAndAnUnwritableOneFailsThePurchase) {
    const std::filesystem::path ledger = platform.DataFolder() / "purchases.json";
    Files::Replace(ledger, "[\"pack_");
    Launch();
    Step();
    EXPECT_EQ(Files::Read(platform.DataFolder() / "purchases.json.unreadable-1"), "[\"pack_");

    // The broken ledger has been moved away, so its name is free for a folder that makes the next
    // write fail. A purchase that cannot be recorded is answered as a failed payment and is not
    // kept as unclaimed.
    std::filesystem::create_directory(ledger);
    EXPECT_EQ(Buy("pack_1"), StoreResult::PaymentFailed);
    EXPECT_FALSE(Store().HasUnclaimedProducts());
}

// Another account's ledger, or a failing disk, is no sign of damage: a purchase in it must not be lost.
TEST_F(StoreTest, ALedgerThatCannotBeOpenedIsLeftAsItIsAndSellsNothing) {
    const std::filesystem::path ledger = platform.DataFolder() / "purchases.json";
    std::filesystem::create_directories(ledger / "inside"); // read(2) gives EISDIR, as it gives EACCES for another's
    Launch();
    Step();
    // A ledger with broken contents is set aside and selling goes on, but one that cannot be
    // opened keeps the store from initialising.
    EXPECT_EQ(Buy("pack_1"), StoreResult::NotInitialized);
    EXPECT_TRUE(std::filesystem::is_directory(ledger / "inside"));
    EXPECT_FALSE(std::filesystem::exists(platform.DataFolder() / "purchases.json.unreadable-1"));
}

// As in the save, an entry that cannot be read costs no other; the file as it was is kept before it is written over.
TEST_F(StoreTest, AnEntryThatNamesNoProductIsLeftOutAlone) {
    const std::filesystem::path ledger = platform.DataFolder() / "purchases.json";
    // Two of the five entries are strings; the number, the null and the nested object are skipped.
    const std::string stored = R"(["pack_1", 3, null, {"a": [[]]}, "pack_2"])";
    Files::Replace(ledger, stored);
    Launch();
    Step();
    EXPECT_THAT(Restore(), testing::UnorderedElementsAre("pack_1", "pack_2"));
    EXPECT_FALSE(std::filesystem::exists(platform.DataFolder() / "purchases.json.unreadable-1"));

    // Loading leaves the file alone. Consuming is the first write, and the copy made before it has
    // to match the old contents byte for byte, unreadable entries included.
    Store().Consume("pack_1");
    EXPECT_EQ(Files::Read(platform.DataFolder() / "purchases.json.unreadable-1"), stored);
    Relaunch();
    Step();
    EXPECT_THAT(Restore(), ElementsAre("pack_2"));
}

// Claiming pays only consumables, and an offer's own payouts would come on top of its rewards.
TEST_F(StoreTest, TheCatalogueIsWhatTheShopExpects) {
    Launch();
    // No Step is needed first, because the catalogue is known before the store connects.
    for (const StoreProduct& product : Store().Catalog()) {
        SCOPED_TRACE(product.id);
        EXPECT_EQ(product.type, ProductType::Consumable);
        if (product.id.starts_with("offer_")) {
            EXPECT_THAT(product.payouts, IsEmpty());
        } else {
            // A product whose id does not start with "offer_" must have a payout; at() throws if
            // the list is empty.
            EXPECT_EQ(product.payouts.at(0).subtype, product.id.starts_with("pack_") ? "hard" : "battlepass");
        }
    }
}

} // namespace
