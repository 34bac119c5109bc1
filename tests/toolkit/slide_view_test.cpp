/*
 * Drags and taps a row of helmets and checks where it comes to rest and which pages it announces.
 * open() lets the scroll settle and then clears `announced`, so that a test sees just what its own
 * touches caused.
 */
#include "toolkit/slide_view.hpp"

#include "toolkit/toolkit_fixture.hpp"

namespace ashvolo {
namespace {

class Carousel : public ToolkitTest {
protected:
    Carousel() {
        view->moveTo(Screen::center);
        view->onPageChanged = [this](int, int page) { announced.push_back(page); };
    }

    void open(int index) {
        view->scrollToView(index);
        game.wait(200ms);
        announced.clear();
    }

    Handle<SlideView> view = mission->add<SlideView>(app, std::span(constants::boyHelmets).subspan(1),
                                                     Size{318, 90}, Size{135, 80});
    std::vector<int> announced;
};

TEST_F(Carousel, TapsSwipesAndSnaps) {
    struct Case {
        int opened;
        double from, to;
        int page;
    };
    // Opening index 5 shows page 4. A drag of 20 to the left stays there and one of 21 moves on;
    // 270, two items of 135, moves two pages. Index 99 ends at page 12.
    const Case cases[] = {{5, 240, 242, 4},   {5, 375, 375, 5},  {5, 105, 105, 3}, {5, 240, 220, 4},
                          {5, 240, 219, 5},   {5, 240, 347, 3},  {5, 380, 110, 6}, {1, 240, 300, 0},
                          {13, 240, 200, 12}, {99, 380, 90, 12}, {0, 240, 240, 1}};
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        open(test.opened);
        const int before = view->currentPage();
        game.drag({test.from, 130}, {test.to, 130});
        game.wait(500ms);
        EXPECT_EQ(view->currentPage(), test.page);
        // The view is 318 wide around x = 240, so its left edge is at 81 and the chosen child must
        // rest at 81 + 154.5 = 235.5.
        EXPECT_NEAR(view->getChild(test.page + 1)->toStage().x, 240 - 159 + 154.5, 1e-6);
        EXPECT_EQ(announced, test.page == before ? std::vector<int>{} : std::vector{test.page});
    }
}

TEST_F(Carousel, ASnapThatIsCutShortIsStillAnnounced) {
    open(1);
    game.tap({375, 130});
    game.wait(200ms);
    // This touch interrupts the move to page 1 and is then cancelled, and the page must still be
    // announced exactly once.
    game.down({240, 130});
    game.cancel({240, 130});
    game.wait(500ms);
    EXPECT_THAT(announced, testing::ElementsAre(1));
}

}  // namespace
}  // namespace ashvolo
