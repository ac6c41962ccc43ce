// The scroller follows a drag and comes back within its ends when let go.
#include "client/ui/Scroll.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

/// Ten rows of 12 pixels in a view of 60: the list goes 60 pixels down.
class ScrollOnStage : public PhoneWidgetTest {
protected:
    static constexpr Rect VIEW{20, 100, 150, 60};

    ScrollOnStage() {
        scroll.setStyle(10, 12, VIEW.x, VIEW.y, VIEW.w, VIEW.h, true, 1);
        stage->onUpdate = [this] {
            scroll.updateKey();
            scroll.updatecm();
        };
    }

    void dragBy(int dy) {
        const Point from{VIEW.x + 50, VIEW.center().y};
        drag(from, from + Point{0, dy});
        step(40);
    }

    Scroll scroll;
};

TEST_F(ScrollOnStage, AShortPullBeyondAnEndEasesBack) {
    struct Case {
        int firstDrag;
        int pull; ///< Short enough to count as a tap.
        int end;
    };
    for (const Case& c : {Case{0, 15, 0}, Case{-100, -15, 60}}) {
        SCOPED_TRACE(c.end);
        if (c.firstDrag != 0)
            dragBy(c.firstDrag);
        ASSERT_EQ(scroll.cmy, c.end);
        dragBy(c.pull);
        EXPECT_EQ(scroll.cmtoY, c.end);
        EXPECT_EQ(scroll.cmy, c.end);
    }
}

TEST_F(ScrollOnStage, ADragMovesTheListWithinItsEnds) {
    dragBy(-30);
    EXPECT_GT(scroll.cmy, 20);
    EXPECT_LE(scroll.cmy, 60);
    dragBy(100);
    EXPECT_EQ(scroll.cmy, 0);
}

} // namespace
} // namespace kav
