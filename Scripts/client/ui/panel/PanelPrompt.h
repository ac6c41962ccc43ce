#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kav {

class Panel;

/// Asks the player for a line in the panel's own bar.
class PanelPrompt {
public:
    enum class Input { Text, Amount, AutomationNumber, SecretCode };

    struct Question {
        std::string_view label;
        std::string_view placeholder;
        Input input = Input::Text;
    };
    /// Gets a line that is not empty, after the bar was hidden. It holds whatever the question was about.
    using Answer = std::function<void(const std::string&)>;

    explicit PanelPrompt(Panel& panel) : panel_(panel) {}

    void ask(const Question& question, Answer answer);
    /// Runs a step that asks after a short pause, during which the panel rests.
    void askLater(std::function<void()> step);
    /// For an answer that wants another try.
    void stayOpen();
    void close();

    /// False while there is nothing to ask, and the panel goes on.
    bool update();
    void updateKey();
    void onAnswer(const std::string& line);

private:
    Panel& panel_;
    Answer answer_;
    std::function<void()> later_;
    int delay_ = 0;
};

/// Digits only, blanks around them aside, and within 32 bits.
std::optional<int> readAmount(std::string_view line);

} // namespace kav
