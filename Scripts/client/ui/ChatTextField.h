#pragma once

#include "client/ui/Command.h"
#include "client/ui/IChatable.h"
#include "client/ui/TField.h"

namespace kav {

/// The chat and prompt bar. A receiver of several prompts tells the answers apart by `strChat`.
class ChatTextField : public IActionListener {
public:
    /// The bar that the in-game screen and the automation share. A panel makes its own.
    static ChatTextField& gI();

    ChatTextField();

    /// Builds the buttons and the box around `tfChat`, whose `y` the owner sets first.
    void initChatTextField();

    // The bar stays hidden while a dialog is up.
    void StartChat(Link<IChatable> receiver, std::string_view label, std::string_view placeholder);
    void startChat(Link<IChatable> receiver, std::string_view addressee);
    void startChat2(Link<IChatable> receiver, std::string_view addressee);
    /// Shows the bar only when the key has put text into it.
    void startChat(int firstCharacter, Link<IChatable> receiver, std::string_view addressee);
    /// Empties and hides the bar, and tells no receiver.
    void close();
    /// Restores the label, placeholder, input type, limit and receiver of public chat.
    void returnToPublicChat();

    void keyPressed(int keyCode);
    void update();
    void paint(mGraphics& g) const;
    void perform(int idAction, const ActionParam& p) override;

    Ref<TField> tfChat;
    bool isShow = false;
    Link<IChatable> parentScreen;
    std::string strChat = "Chat ";
    std::string to;
    Ref<Command> left;
    Ref<Command> right;
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;

private:
    bool isSharedBar() const;
    void open(Link<IChatable> receiver);
    void updateRightCaption();
    bool isPublicChat() const;
    void send();
    void cancel();

    int64_t lastChatTime = 0;
    /// Where the last layout put the field, which a repeated one must not lift again.
    int liftedFieldY = INT32_MIN;
    /// The receiver is handling a line, and may still read the label.
    bool isSending = false;
};

} // namespace kav
