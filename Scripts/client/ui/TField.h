#pragma once

#include "client/ui/Command.h"

#include <memory>

namespace engine {
struct TouchKeyboard;
}

namespace kav {

/// A one-line text input. Its owner passes it every key, and updates and paints it. The caret is always at the end.
class TField : public IActionListener {
public:
    static constexpr int INPUT_TYPE_ANY = 0;
    /// Asks for a number pad; a hardware keyboard is not filtered.
    static constexpr int INPUT_TYPE_NUMERIC = 1;
    static constexpr int INPUT_TYPE_PASSWORD = 2;
    static constexpr int INPUT_ALPHA_NUMBER_ONLY = 3;
    static constexpr int DEFAULT_MAX_LENGTH = 500;
    static constexpr bool isQwerty = true;
    /// How much taller than the field its frame is drawn.
    static constexpr int FRAME_GROWTH = 5;

    struct Shared {
        /// The field that the touch keyboard types into.
        Link<TField> currentTField;
        std::shared_ptr<engine::TouchKeyboard> kb;
        Ref<Image> imgTf;
    };
    static Shared& shared();
    /// Closes the touch keyboard, if it is open.
    static void clearKb();

    TField();

    /// Also resets the limit and `isMasked`.
    void setIputType(int type);
    void setText(std::string_view newText);
    /// Deletes the last character.
    void clear();
    void clearAllText();

    void setFocus(bool focus);
    /// Focusing also opens the touch keyboard.
    void setFocusWithKb(bool focus);

    /// False for a character, whether the field took it or not.
    bool keyPressed(int keyCode);
    void update();
    void paint(mGraphics& g) const;
    void perform(int idAction, const ActionParam& p) override;

    /// The text, or its mask.
    std::string paintedText() const;

    std::string text;
    /// The placeholder.
    std::string name;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool isFocus = false;
    /// For an owner that passes on keys whatever the focus.
    bool isAlwaysFocusedOnPC = false;
    int inputType = INPUT_TYPE_ANY;
    /// Hides the text as a password field does, whatever the input type.
    bool isMasked = false;
    int maxTextLenght = DEFAULT_MAX_LENGTH;
    /// The caret may be painted.
    bool isPaintMouse = true;
    /// The text's scroll, never positive.
    int offsetX = 0;
    Ref<Command> cmdClear;
    /// The key that deletes in this field: `cmdClear`, unless the owner shows a delete key of its own. A tap on it
    /// leaves the focus as it is, so that typing goes on.
    Link<Command> deleteKey;
    /// Performed when the touch keyboard reports Done.
    Ref<Command> cmdDoneAction;

private:
    bool isSecret() const;
    bool accepts(char32_t character) const;
    int textWidth() const;
    void onEdited();
    engine::TouchKeyboard* ownKeyboard() const;
    void openKeyboard();
    void mirrorKeyboard();
    void updateTap();
    bool isDeleteKeyTapped() const;
    void paintFrame(mGraphics& g) const;
    void paintCaret(mGraphics& g) const;

    int counter = 0;
    bool deletedInThisStep = false;
};

} // namespace kav
