#include "ui/pages/ui_page.h"

#include <gmock/gmock.h>

#include "game/game_test.h"
#include "ui/kit/kit.h"
#include "ui/pages/ui_page_controller.h"

namespace {

struct CountingPage : UIPage {
    void HandleUpdate() override { ++updates; }

    int updates = 0;
};

class PageStack : public GameTest {
protected:
    void SetUp() override {
        Launch();
        PickFirstHero();
        for (Ref<CountingPage>* page : {&a, &b, &c}) {
            Node& node = AddRect(Pages().GetNode(), "Page");
            node.SetActive(false);
            *page = node.Add<CountingPage>();
            (*page)->animator = Kit::Page(node).animator;
            (*page)->Initialize(Pages());
        }
    }

    UIPageController& Pages() { return game->UIPages(); }

    void StackAll() {
        a->RequestPage();
        b->ShowModal();
        c->ShowModal();
    }

    // Closes the pages one by one, which must be the whole stack from the top down.
    void ExpectStack(std::vector<Ref<CountingPage>> pages) {
        int count = static_cast<int>(pages.size());
        for (const Ref<CountingPage>& page : pages) {
            ASSERT_TRUE(page->IsInfoStack());
            ASSERT_EQ(Pages().GetModalCount(), count--);
            page->Close();
            Run(0.3f);
        }
        EXPECT_FALSE(Pages().IsShowingPage());
        for (const auto& page : {a, b, c}) {
            EXPECT_FALSE(page->IsRequestedOrVisible() || page->IsWaitingFor() || page->GetNode().IsActiveSelf());
        }
    }

    Ref<CountingPage> a, b, c;
};

TEST_F(PageStack, ARequestedPageWaitsUntilTheLastHasClosed) {
    a->withFlair = true;
    a->RequestPage();
    b->RequestPage();
    Run(1);
    EXPECT_TRUE(a->IsVisible() && Pages().backgroundFlair->IsActiveSelf() && Pages().animator->IsInState("Shown"));

    a->Close();
    a->RequestPage();
    Run(0.2f);
    EXPECT_FALSE(b->IsVisible());
    Run(0.2f);
    EXPECT_TRUE(b->IsVisible());
    EXPECT_FALSE(Pages().backgroundFlair->IsActiveSelf());
    ExpectStack({b});
}

TEST_F(PageStack, OnlyTheTopPageIsUpdatedOrCloses) {
    StackAll();
    a->Close();
    b->Close();
    Run(1);
    EXPECT_EQ(a->updates + b->updates, 0);
    EXPECT_GT(c->updates, 0);
    EXPECT_TRUE(a->animator->IsInState("Shown") && c->IsRequestedOrVisible() && !c->IsVisible());
    ExpectStack({c, b, a});
}

TEST_F(PageStack, APageTakenFromTheMiddleLeavesItsNeighboursJoined) {
    StackAll();
    b->SetClosed();
    ExpectStack({c, a});
}

TEST_F(PageStack, StackingAgainMovesAPageToTheTop) {
    StackAll();
    a->ShowModal();
    EXPECT_EQ(Pages().GetNode().Children().back(), &a->GetNode());
    ExpectStack({a, c, b});

    StackAll();
    b->ShowModal();
    EXPECT_THAT(TakeLoggedErrors(), testing::ElementsAre(testing::HasSubstr("Cannot show the same modal twice")));
    ExpectStack({b, c});
}

TEST_F(PageStack, StackingAClosingPageKeepsItUp) {
    a->RequestPage();
    a->Close();
    a->Close();
    a->ShowModal();
    Run(1);
    ExpectStack({a});
}

// A stacked page is never visible, so only the hide under way tells that it is closing. Asked for again then, it
// either closes as it was going to, or comes back on the stack that it was on; the page beneath stays on that stack.
TEST_F(PageStack, AStackedPageAskedForWhileClosingStaysOnItsStack) {
    a->RequestPage();
    b->ShowModal();
    b->Close();
    Run(0.1f);
    b->RequestPage();
    Run(1);
    ExpectStack({a});

    a->RequestPage();
    b->ShowModal();
    b->Close();
    Run(0.1f);
    b->RequestPage();
    b->ShowModal();
    Run(1);
    ExpectStack({b, a});
}

// Another page stacked over one that is closing: the closing page, asked for again, goes on top of the new one, and
// the pages beneath both stay up.
TEST_F(PageStack, AClosingPageCoveredByAnotherIsStackedAgainOnTop) {
    a->RequestPage();
    b->ShowModal();
    b->Close();
    c->ShowModal();
    Run(0.1f);
    b->ShowModal();
    EXPECT_THAT(TakeLoggedErrors(), testing::IsEmpty());
    Run(1);
    ExpectStack({b, c, a});
}

TEST_F(PageStack, AClosedPageIsNeverLeftOnTop) {
    a->RequestPage();
    b->ShowModal();
    b->Close();
    c->ShowModal();
    c->SetClosed();
    EXPECT_TRUE(a->IsInfoStack());
    Run(1);
    ExpectStack({a});
}

TEST_F(PageStack, ADelayedOpeningWaitsOutEveryPageAndIsStoppedByNone) {
    a->RequestPage();
    b->ShowModal();
    int opened = 0;
    Pages().OpenWhen([this] { return !Pages().IsShowingPage(); },
                     [this, &opened] {
                         ++opened;
                         c->RequestPage();
                     });
    b->Close();
    Run(0.5f);
    a->Close();
    EXPECT_EQ(opened, 0);
    Run(0.3f);
    EXPECT_EQ(opened, 1);
    Run(0.2f);
    EXPECT_TRUE(c->IsVisible());
    ExpectStack({c});
    EXPECT_EQ(opened, 1);
}

TEST_F(PageStack, OnlyTheControllerInitialisesAPage) {
    EXPECT_THROW(a->Initialize(*game), std::invalid_argument);
}

} // namespace
