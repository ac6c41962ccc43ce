#include "client/net/Cmd.h"
#include "client/platform/Text.h"
#include "client/ui/ChatPopup.h"
#include "ui/panel/PanelFixture.h"

namespace kav {
namespace {

class ScrolledText;

/// A widget whose text scrolls inside a frame.
struct ScrollingWidget {
    const char* name;
    void (*open)(ScrolledText&);
    Rect (*frame)();
    /// Where the text must keep to.
    Rect (*inside)();
};

class ScrolledText : public PanelFixture, public testing::WithParamInterface<std::tuple<ScrollingWidget, RigOptions>> {
protected:
    ScrolledText() : PanelFixture(std::get<1>(GetParam())) {}

public:
    void openServerBox() {
        constexpr int NO_PORTRAIT = -1;
        std::string content = "|7|Lệnh của máy chủ\n--\n|0|Gõ lệnh vào khung chat.";
        for (int i = 0; i < 40; ++i)
            content += text::concat("\n|6|lệnh số ", i, ": Ấn, Ỹ và gỡ bùa");
        serve(Packet(Cmd::BIG_MESSAGE).i16(NO_PORTRAIT).utf(content).i8(0));
    }
    void openToolList() {
        open(Panel::TYPE_MAIN);
        tapTab(panel().tabCount() - 1);
    }

protected:
    /// The frame and a row's height above it, as painted.
    engine::Bitmap picture() {
        painting = true;
        step();
        painting = false;
        return capture(around());
    }
    Rect around() const {
        constexpr int ROW = 12;
        const Rect frame = widget.frame();
        return Rect{frame.x, frame.y - ROW, frame.w, frame.h + ROW}.intersection({0, 0, canvas().w, canvas().h});
    }

    const ScrollingWidget& widget = std::get<0>(GetParam());
};

Rect serverBox() {
    const ChatPopup& box = *ChatPopup::shared().serverChatPopUp;
    return {box.cx, box.cy, box.sayWidth + 2, box.ch};
}

const ScrollingWidget WIDGETS[]{
    // Clear of the frame's rounded corners, which a cut line would seem to run into.
    {"ServerBox", [](ScrolledText& test) { test.openServerBox(); }, serverBox,
     [] { return Rect{serverBox().x + 1, serverBox().y + 6, serverBox().w - 2, serverBox().h - 12}; }},
    {"ToolList", [](ScrolledText& test) { test.openToolList(); },
     [] { return Rect{firstPanel().X, firstPanel().Y, firstPanel().W, firstPanel().H}; },
     [] { return firstPanel().listArea(); }},
};

// Between two scroll offsets only the inside may change: a line that leaves it is cut at its edge, not painted over
// the frame or beyond it.
TEST_P(ScrolledText, NoLineIsPaintedOutsideTheInsideOfTheFrame) {
    widget.open(*this);
    const engine::Bitmap before = picture();
    const Rect inside = widget.inside();
    const Rect area = around();
    const int zoom = before.size().w / area.w;
    const Point middle = inside.center();
    for (int drags = 1; drags <= 3; ++drags) {
        // Slowly, so that the text stops where the pointer leaves it, between two rows.
        drag(middle, {middle.x, middle.y - 25}, 25);
        const engine::Bitmap after = picture();
        int changedInside = 0;
        int changedOutside = 0;
        for (int y = 0; y < before.size().h; ++y) {
            for (int x = 0; x < before.size().w; ++x) {
                const Point at{area.x + x / zoom, area.y + y / zoom};
                const bool isInside =
                    at.x >= inside.x && at.x < inside.right() && at.y >= inside.y && at.y < inside.bottom();
                const bool isChanged = before.at(x, y) != after.at(x, y);
                (isInside ? changedInside : changedOutside) += isChanged;
            }
        }
        EXPECT_GT(changedInside, 0) << "the drag scrolls";
        EXPECT_EQ(changedOutside, 0) << "after " << drags << " drags";
    }
}

INSTANTIATE_TEST_SUITE_P(, ScrolledText,
                         testing::Combine(testing::ValuesIn(WIDGETS), testing::Values(RigOptions{}, smallWindow())),
                         [](const auto& info) {
                             const RigOptions& options = std::get<1>(info.param);
                             return text::concat(std::get<0>(info.param).name, options.screen.w, "x", options.screen.h);
                         });

} // namespace
} // namespace kav
