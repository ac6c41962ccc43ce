/*
 * Checks text entry from the single field up to the chat bar, the prompts and the forms that
 * contain it. Bare fields are made by fieldAt() and wired to the stage's onUpdate and onKey hooks,
 * while the chat bar and the dialogs are the client's shared ones, opened by a call or by a
 * packet. What was typed is then read from the field, from the Receiver standing in for the asking
 * screen, or from the bytes that reached the fake server.
 */
#include "client/platform/mGraphics.h"
#include "client/ui/ChatTextField.h"
#include "client/ui/ClientInput.h"
#include "client/ui/InfoDlg.h"
#include "client/ui/InputDlg.h"
#include "client/ui/MsgDlg.h"
#include "engine/Input.h"
#include "ui/WidgetTest.h"

namespace kav {
namespace {

using engine::TouchKeyboard;

// Fields span x from 50 to 170, so a tap at 60 falls on the text and one at 165 on the right end,
// where the clear button is.
Ref<TField> fieldAt(int y, int inputType) {
    const auto field = makeRef<TField>();
    field->x = 50;
    field->y = y;
    field->width = 120;
    field->height = 22;
    field->setIputType(inputType);
    return field;
}

// Records what the chat bar hands over. onLine runs after the line is stored and still inside the
// bar's call, which lets a test close the bar from within its own callback.
struct Receiver : IChatable {
    std::function<void()> onLine;
    std::vector<std::string> lines;
    int cancels = 0;

    void onChatFromMe(const std::string& text, const std::string&) override {
        lines.push_back(text);
        if (onLine)
            onLine();
    }
    void onCancelChat() override { ++cancels; }
};

using TextFieldTest = WidgetTest;

TEST_F(TextFieldTest, FiltersAndLimitsByCharacter) {
    // The limit counts characters: at 4, "Ab#é" is kept whole although it takes five bytes. The
    // numeric type refuses nothing here, the password type drops "é" and shows asterisks, and the
    // last type drops "#" as well.
    const struct {
        int type;
        int limit;
        const char* kept;
        const char* painted;
    } cases[] = {
        {TField::INPUT_TYPE_ANY, 500, "Ab#é9", "Ab#é9"},      {TField::INPUT_TYPE_ANY, 4, "Ab#é", "Ab#é"},
        {TField::INPUT_TYPE_NUMERIC, 500, "Ab#é9", "Ab#é9"},  {TField::INPUT_TYPE_PASSWORD, 500, "Ab#9", "****"},
        {TField::INPUT_ALPHA_NUMBER_ONLY, 500, "Ab9", "Ab9"},
    };
    for (const auto& c : cases) {
        const Ref<TField> field = fieldAt(50, c.type);
        field->maxTextLenght = c.limit;
        // The two control characters, 7F and 85, must not enter a field of any of these types.
        for (const char32_t key : std::u32string_view(U"Ab#\x7F\x85é9"))
            field->keyPressed(static_cast<int>(key));
        EXPECT_EQ(field->text, c.kept);
        EXPECT_EQ(field->paintedText(), c.painted);
    }
}

TEST_F(TextFieldTest, AMaskedFieldScrollsByItsMask) {
    const Ref<TField> wide = fieldAt(50, TField::INPUT_TYPE_PASSWORD);
    const Ref<TField> narrow = fieldAt(50, TField::INPUT_TYPE_PASSWORD);
    // "W" and "i" differ in width, so equal offsets show that scrolling measures the mask and not
    // the hidden text.
    wide->setText(std::string(60, 'W'));
    narrow->setText(std::string(60, 'i'));
    EXPECT_LT(wide->offsetX, 0);
    EXPECT_EQ(wide->offsetX, narrow->offsetX);
    wide->setText("W");
    EXPECT_EQ(wide->offsetX, 0);
}

TEST_F(TextFieldTest, TapsFocusClearAndUnfocus) {
    const Ref<TField> field = fieldAt(50, TField::INPUT_TYPE_ANY);
    stage->onUpdate = [&] { field->update(); };
    stage->onKey = [&](int key) { field->keyPressed(key); };
    tap({60, 60});
    step();
    type("Việt");
    // Two deletions take "t" and the whole of "ệ", which is several bytes long.
    press(engine::Key::Backspace);
    press(engine::Key::Backspace);
    EXPECT_EQ(field->text, "Vi");
    // Clearing empties the field but keeps the focus; a tap well below the field gives it up.
    tap({165, 60});
    EXPECT_EQ(field->text, "");
    EXPECT_TRUE(field->isFocus);
    tap({60, 150});
    EXPECT_FALSE(field->isFocus);
}

TEST_F(TextFieldTest, ALowFieldsFrameEndsWithIt) {
    const int zoom = mGraphics::shared().zoomLevel;
    // Black counts as unpainted. The area is in logical pixels and the count in device pixels,
    // hence the factor zoom * zoom.
    const auto isBlank = [&](Rect area) { return countPixels(area, 0x000000) == area.w * area.h * zoom * zoom; };
    for (const int height : {22, 11}) {
        const Ref<TField> field = fieldAt(100, TField::INPUT_TYPE_ANY);
        field->height = height;
        draw([&](mGraphics& g) { field->paint(g); });
        // The frame ends 4 below the field: at 126 for a height of 22, at 115 for 11. The strip
        // just above that must hold some paint, the ten rows below it none.
        const int foot = field->y + height + 4;
        EXPECT_FALSE(isBlank({field->x + 10, foot - 4, field->width - 20, 4})) << height << ": its foot";
        EXPECT_TRUE(isBlank({field->x, foot, field->width, 10})) << height << ": below it";
    }
}

TEST_F(PhoneWidgetTest, OnlyTheCurrentFieldUsesTheKeyboard) {
    const auto keyboard = [&] { return engine().input().touchKeyboard(); };
    const Ref<TField> user = fieldAt(50, TField::INPUT_TYPE_ANY);
    const Ref<TField> password = fieldAt(90, TField::INPUT_TYPE_PASSWORD);
    user->maxTextLenght = 3;
    user->cmdDoneAction = button("OK", 1);
    password->setText("secret");
    stage->onUpdate = [&] {
        user->update();
        password->update();
    };

    tap({60, 60});
    ASSERT_TRUE(keyboard());
    keyboard()->text = "Ánh Dương";
    // Neither losing focus nor deleting a character in the other field may disturb the keyboard
    // that the first field is using. The limit of 3 then cuts its text to "Ánh".
    password->setFocusWithKb(false);
    password->clear();
    step();
    EXPECT_EQ(user->text, "Ánh");

    // The keyboard moves over with the new field's own text and turns secure. The text is "secre"
    // because clear() above removed one character.
    password->setFocus(true);
    EXPECT_TRUE(keyboard()->secure);
    EXPECT_EQ(keyboard()->text, "secre");

    user->setFocus(true);
    EXPECT_FALSE(keyboard()->secure);
    // Done on the keyboard triggers the field's command, once, even though two updates follow.
    keyboard()->status = TouchKeyboard::Status::Done;
    step(2);
    EXPECT_THAT(stage->performed, ElementsAre(1));
}

TEST_F(PhoneWidgetTest, TheDialogsDeleteKeyLeavesItsFieldTakingKeys) {
    receive(Packet(Cmd::OPEN_TEXT_BOX_ID).utf("Tên?").i16(7));
    const Ref<TField> field = canvas.inputDlg->tfInput;
    tap({field->x + 10, field->y + 10});
    type("abc");
    // The right soft key deletes the "c"; the field must keep its focus, so that "de" is added to
    // "ab".
    tap(mScreen::softKeyArea(mScreen::TOUCH_RIGHT).center());
    type("de");
    EXPECT_EQ(field->text, "abde");
}

class ChatBarTest : public WidgetTest {
protected:
    // The bar is shared, so its place is set before initialising, and the stage feeds it updates
    // and keys.
    ChatBarTest() {
        bar.tfChat->y = 243;
        bar.initChatTextField();
        stage->onUpdate = [this] { bar.update(); };
        stage->onKey = [this](int key) { bar.keyPressed(key); };
    }

    // Opens the bar for a receiver, with an input type, a label and a name that differ from public
    // chat, so isPublicChat() can tell whether closing has undone them.
    void prompt() {
        bar.tfChat->setIputType(TField::INPUT_TYPE_NUMERIC);
        bar.StartChat(receiver, "Số lượng", "số");
        step();
    }
    bool isPublicChat() const {
        return bar.strChat == "Chat" && bar.tfChat->name == "chat" && bar.tfChat->maxTextLenght == 80 &&
               bar.tfChat->inputType == TField::INPUT_TYPE_ANY && bar.parentScreen == &game;
    }

    ChatTextField& bar = ChatTextField::gI();
    Ref<Receiver> receiver = makeRef<Receiver>();
};

TEST_F(ChatBarTest, HandsTheTypedLineToItsReceiver) {
    prompt();
    // Return on an empty field hands nothing over, and the tap outside leaves the bar open and
    // typing.
    press(engine::Key::Return);
    tap({5, 150});
    type("Chào, A!?");
    EXPECT_EQ(bar.right->caption, "Xóa");
    press(engine::Key::Backspace);
    press(engine::Key::Return);
    EXPECT_THAT(receiver->lines, ElementsAre("Chào, A!"));

    // With the field empty again, the same key that deletes now cancels: the bar hides, tells its
    // receiver once and goes back to public chat.
    press(engine::Key::Backspace);
    EXPECT_FALSE(bar.isShow);
    EXPECT_EQ(receiver->cancels, 1);
    EXPECT_TRUE(isPublicChat());
}

TEST_F(ChatBarTest, AHiddenPromptGivesWayToPublicChat) {
    prompt();
    bar.close();
    EXPECT_TRUE(isPublicChat());

    prompt();
    // A form from the server hides the prompt and resets it without counting as a cancel by the
    // user.
    receive(Packet(Cmd::CLIENT_INPUT).utf("").i8(0));
    EXPECT_FALSE(bar.isShow);
    EXPECT_TRUE(isPublicChat());
    EXPECT_EQ(receiver->cancels, 0);

    prompt();
    // The receiver closes the bar while being called. The label must last until the call returns,
    // and the reset to the game's public chat must still follow.
    receiver->onLine = [&] {
        bar.close();
        EXPECT_EQ(bar.strChat, "Số lượng") << "the receiver still needs the label";
    };
    bar.left->performAction();
    EXPECT_EQ(receiver->lines.size(), 1U);
    EXPECT_TRUE(bar.parentScreen == &game);
}

TEST_F(ChatBarTest, PublicChatIsThrottled) {
    // Goes through the bar's left command, the same way a player sends a line.
    const auto say = [&](const char* line) {
        bar.startChat(&game, "");
        bar.tfChat->setText(line);
        bar.left->performAction();
    };
    say("a");
    say("b");
    // The second line came too soon: it is not sent and stays in the field. A second later "c" is
    // accepted.
    EXPECT_EQ(bar.tfChat->text, "b");
    skipTime(1000);
    say("c");
    EXPECT_THAT(server.received(Cmd::CHAT_MAP), ElementsAre(request(44, "00 01 61"), request(44, "00 01 63")));
}

TEST_F(ChatBarTest, KeepsItsPlaceAndStaysHiddenUnderADialog) {
    // The constructor has already initialised the bar once; doing it again must leave the field at
    // 238 and not shift it further.
    bar.initChatTextField();
    EXPECT_EQ(bar.tfChat->y, 238);
    canvas.startOKDlg("Chào");
    // With a dialog on screen, a request to open the bar must not show it.
    prompt();
    EXPECT_FALSE(bar.isShow);
}

using DialogTest = WidgetTest;

TEST_F(DialogTest, TheServersPromptsSendWhatWasTyped) {
    receive(Packet(Cmd::OPEN_TEXT_BOX_ID).utf("Tên?").i16(7));
    tap({5, 150});
    type("Bé ");
    press(engine::Key::Return);
    // The reply is the box's number 7, then the text's length of 4 bytes and the text. The
    // trailing space is kept.
    EXPECT_THAT(server.received(88), HasPayload("00 07 00 04 42 C3 A9 20"));
    EXPECT_FALSE(canvas.currentDialog);

    Char::shared().isLoadingMap = true;
    // This prompt can arrive while a map is loading and must end that state, or the player could
    // not answer. Its reply repeats 18 (hex 12) and the number 9 before the text.
    receive(Packet(Cmd::NOT_MAP, 18).i32(9));
    EXPECT_FALSE(Char::shared().isLoadingMap);
    step();
    type("An");
    tap({256, 285});
    EXPECT_THAT(server.received(Cmd::NOT_MAP), HasPayload("12 00 00 00 09 00 02 41 6E"));
}

TEST_F(DialogTest, AnUnseenCentreKeyAnswersOnlyTheFireKey) {
    const auto ask = [&] {
        canvas.msgdlg->setInfo("Chắc chưa?", button("Có", 1), button("", 2), button("Không", 3));
        canvas.msgdlg->show();
    };
    ask();
    // Both taps land near the middle, where the captionless button would be, yet go to the visible
    // buttons on either side: 3, then 1. Return alone reaches action 2.
    tap({265, 260});
    tap({230, 260});
    press(engine::Key::Return);
    EXPECT_THAT(stage->performed, ElementsAre(3, 1, 2));
}

TEST_F(DialogTest, PleaseWaitClosesItselfButNotItsSuccessor) {
    canvas.msgdlg->pleasewait();
    runFor(4900);
    EXPECT_TRUE(canvas.currentDialog);
    runFor(200);
    EXPECT_FALSE(canvas.currentDialog);

    // The message replaces the wait before its five seconds are over, and the old deadline must
    // not close it.
    canvas.msgdlg->pleasewait();
    receive(Packet(Cmd::DIALOG_MESSAGE).utf("Chào"));
    runFor(6000);
    EXPECT_TRUE(canvas.currentDialog);
}

TEST_F(DialogTest, YesToTheTopUpQuestionOpensItsAddress) {
    // With 1 the packet asks nothing; with 0 it carries a question and the address that "yes"
    // opens.
    receive(Packet(Cmd::ANDROID_IAP).i8(1));
    EXPECT_FALSE(canvas.currentDialog);
    receive(Packet(Cmd::ANDROID_IAP).i8(0).utf("Nạp?").utf("https://example.test/"));
    press(engine::Key::F1);
    EXPECT_THAT(openedAddresses, ElementsAre("https://example.test/"));
    EXPECT_FALSE(canvas.currentDialog);
}

TEST_F(DialogTest, TheTradeWaitsOnceBothSidesHaveLocked) {
    receive(Packet(Cmd::ME_OPEN_LOCK));
    EXPECT_EQ(game.typeTradeOrder, 2);
    EXPECT_FALSE(InfoDlg::gI().isShow);
    // The message marks the other side as locked. The waiting notice, which also blocks input,
    // appears when the player's own side has the value 2 too.
    game.typeTrade = 2;
    receive(Packet(Cmd::ME_OPEN_LOCK));
    EXPECT_TRUE(InfoDlg::gI().isShow && InfoDlg::gI().isLock);
}

TEST_F(DialogTest, AFormOfAnySizeFitsTheScreen) {
    auto& form = ClientInput::gI();
    // Checks each size up to the limit, since the layout has to fit more fields into the same
    // height without frames overlapping.
    for (int count = 1; count <= ClientInput::MAX_FIELDS; ++count) {
        form.init("Điền vào", count);
        EXPECT_GE(form.y, 0);
        EXPECT_LE(form.center->bounds().bottom(), canvas.h);
        // A frame reaches from a line above its field to 4 below it, and lies on no other.
        const auto frameFoot = [&](int i) { return form.tf[i]->y + form.tf[i]->height + 4; };
        for (int i = 1; i < count; ++i)
            EXPECT_GE(form.tf[i]->y - 1, frameFoot(i - 1)) << count << " fields";
        EXPECT_LT(frameFoot(count - 1), form.y + form.h);
    }
    // Eleven fields are refused as a whole: the stage is still the current screen.
    receive(Packet(Cmd::CLIENT_INPUT).utf("Quá dài").i8(11));
    EXPECT_TRUE(canvas.isCurrent<WidgetScreen>());
}

} // namespace
} // namespace kav
