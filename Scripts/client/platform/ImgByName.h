#pragma once

#include "client/platform/Image.h"
#include "client/platform/MyHashTable.h"

#include <string>

namespace kav {

/// A named image: `nFrame` frames stacked from the top.
struct MainImage {
    /// Null while it is missing.
    Ref<Image> img;
    int nFrame = 1;
    /// When it was last used, in seconds of `GameCanvas::timeNow`.
    int64_t count = 0;
    /// Uses left until the server is asked again.
    int timeImageNull = 0;
};

/// Images that the server knows by name, kept in the record store for each zoom level.
class ImgByName {
public:
    static ImgByName& gI();

    /// Never null. Asks the server while the image is missing.
    static Ref<MainImage> getImagePath(const std::string& nameImg);
    static void SetImage(const std::string& name, Ref<Image> img, int nFrame);
    static void saveRMS(const std::string& nameImg, int nFrame, ByteView data);
    /// Null when the record is missing or unreadable.
    static Ref<MainImage> getFromRms(const std::string& nameImg);
    /// Forgets the images not used for more than `minute` minutes, or all of them.
    static void checkDelHash(int minute, bool all);

    MyHashTable<std::string, MainImage> hashImagePath;
};

} // namespace kav
