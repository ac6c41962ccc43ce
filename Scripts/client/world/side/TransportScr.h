#pragma once

#include "client/frame/mScreen.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/ui/IActionListener.h"

namespace kav {

class Image;

/// The interlude of a long trip. Only the next map ends it.
class TransportScr : public mScreen, public IActionListener {
public:
    enum Vehicle { SHIP = 0, SUBMARINE = 1 };

    static TransportScr& gI();

    void startTrip(int seconds, int vehicle);

    void switchToMe() override;
    void update() override;
    void paint(mGraphics& g) override;
    void perform(int idAction, const ActionParam& p) override;

private:
    enum Action { ASK_FASTER = 1, GO_FASTER = 2, STAY = 3 };
    static constexpr int STARS = 20;
    using Stars = FixedTable<Point, STARS>;

    void scatterStars();
    void moveStars();

    Ref<Image> ship;
    Ref<Image> taungam;
    Stars slowStars;
    Stars fastStars;
    bool hasStars = false;
    int type = SHIP;
    int speed = 5;     ///< Of the stars; it carries over from trip to trip.
    int cmx = 0;       ///< The vehicle's base.
    int currSpeed = 0; ///< How far the vehicle is ahead of its base.
    int time = 0;      ///< Seconds on the way.
    int maxTime = 0;
    int64_t last = 0;
    bool isSpeed = false;
    bool transNow = false; ///< The arrival has been reported.
};

} // namespace kav
