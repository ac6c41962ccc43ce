#pragma once

#include "client/platform/Types.h"
#include "client/world/IMapObject.h"

namespace kav {

class Image;
class mGraphics;
class myReader;
struct ItemTemplate;

/// An item on the ground.
class ItemMap : public IMapObject {
public:
    struct Shared {
        Shared();

        Ref<Image> imageFlare;
        Ref<Image> imageAuraItem1;
        Ref<Image> imageAuraItem2;
        Ref<Image> imageAuraItem3;
    };
    static Shared& shared();

    /// Below `RESTING` a dropped item waits for its hop.
    enum Status { DROPPED = 0, RESTING = 1, PICKED = 2 };
    static constexpr int NO_OWNER = -1;
    /// As an owner on the wire: the radius of a ring follows.
    static constexpr int OWNER_WITH_RING = -2;

    /// An item that falls from the height `fromY` to `to`.
    ItemMap(int itemMapID, int itemTemplateID, int fromY, Point to);
    /// An item that already lies at `at`.
    ItemMap(int playerId, int itemMapID, int itemTemplateID, Point at, int ringRadius);

    /// Reads i16 id, i16 template, i16 x, i16 y, i32 owner and perhaps i16 radius. Null for an unknown template.
    static Ref<ItemMap> read(myReader& reader);
    /// Adds a falling item to the map, unless its template is unknown.
    static void drop(int itemMapID, int itemTemplateID, int fromY, Point to, int playerId = NO_OWNER);
    /// The ground item with that id, or null.
    static Ref<ItemMap> find(int itemMapID);

    /// Sends it flying to whoever picked it up.
    void setPoint(int xEnd, int yEnd);
    void update();
    void paint(mGraphics& g) const;
    void paintAuraItemEff(mGraphics& g) const;
    bool isAuraItem() const;

    int getX() const override { return x; }
    int getY() const override { return y; }
    int getW() const override { return 20; }
    int getH() const override { return 20; }
    void stopMoving() override {}
    bool isInvisible() const override { return false; }

    Ref<ItemTemplate> template_;
    int itemMapID = 0;
    int playerId = NO_OWNER;
    int x = 0;
    int y = 0;
    int xEnd = 0;
    int yEnd = 0;
    int status = DROPPED;
    bool isHintFocus = false;
    int countAutoPick = 0;

private:
    void updateAura();

    int vx = 0;
    int vy = 0;
    Point ringCentre;
    int rO = 0;    ///< The ring's radius.
    int count = 0; ///< The current point of the ring.
    int countAura = 0;
};

} // namespace kav
