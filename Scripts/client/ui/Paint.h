#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Command;
class Image;
class mGraphics;

/// The soft-key bar and the frames of dialogs.
class Paint {
public:
    static constexpr int COLORBACKGROUND = 0xF0E6C3;

    struct Shared {
        /// The height kept free for tabs and soft keys.
        int hTab = 24;
        FixedTable<Ref<Image>, 6> goc;
    };
    static Shared& shared();
    static void loadbg();

    /// A command that has a position is drawn there as a button, any other as a key at the bottom edge.
    static void paintCmdBar(mGraphics& g, const Ref<Command>& left, const Ref<Command>& center,
                            const Ref<Command>& right);
    /// Where `paintCmdBar` draws the key in the place of `touchIndex` (one of mScreen's TOUCH_LEFT, TOUCH_CENTER and
    /// TOUCH_RIGHT): empty without a key or caption.
    static Rect cmdBarKey(const Ref<Command>& key, int touchIndex);
    /// The picture of a key that stands in its place at the bottom edge; empty before the pictures are loaded.
    static Rect keyPicture(int touchIndex);
    static void paintInputDlg(mGraphics& g, int x, int y, int w, int h, const Table<std::string>& lines);
    static void paintFrame(int x, int y, int w, int h, mGraphics& g);
    static void paintPopUp(int x, int y, int w, int h, mGraphics& g);
    static void paintFrameSimple(int x, int y, int w, int h, mGraphics& g);
};

} // namespace kav
