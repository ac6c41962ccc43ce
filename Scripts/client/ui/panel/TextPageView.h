#pragma once

#include "client/platform/Table.h"
#include "client/ui/panel/PanelView.h"

namespace kav {

/// A text to read and scroll.
class TextPageView : public PanelView {
public:
    /// `keyStep` is the number of rows that one press of a key moves by.
    TextPageView(Panel& owner, std::string_view text, int keyStep);

    int rowCount() const override { return lines_.size(); }
    int scrollLimit() const override;
    int step(int from, int direction) override;
    void paint(mGraphics& g) override;

private:
    Table<std::string> lines_;
    int keyStep_;
};

} // namespace kav
