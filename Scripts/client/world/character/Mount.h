#pragma once

namespace kav {

class Char;
class mGraphics;

/// What a character rides in flight. It flies in from the edge of the screen, carries its rider and flies off again.
class Mount {
public:
    enum class Kind { OfRace, Vip, Event, Special, Sheet };

    static constexpr int ID_NEW_MOUNT = 30000;

    bool isHaveMount = false;
    Kind kind = Kind::OfRace;
    int idMount = -1; ///< `ID_NEW_MOUNT` plus the number of the sheets, for `Kind::Sheet`.

    bool isStartMount = false; ///< Called: flying in, or ridden.
    bool isMount = false;      ///< Ridden.
    bool isEndMount = false;   ///< Flying off.
    int xMount = 0;
    int yMount = 0;

    /// Takes the kind from a mount's number; -1 is no mount.
    void choose(int number);
    /// Takes the kind from the rider's worn items.
    bool checkHaveMount(const Char& rider);
    /// Calls the mount once its rider has flown high and far enough.
    void setMountIsStart(const Char& rider);
    void update(Char& rider);
    void paintBehind(mGraphics& g, const Char& rider) const;
    void paintFront(mGraphics& g, const Char& rider);

private:
    void setMount(const Char& rider);
    void flyIn(const Char& rider);
    void carry(Char& rider);
    void flyOff();
    bool isShown() const;
    void paintLayer(mGraphics& g, const Char& rider, int layer) const;
    void paintSpecial(mGraphics& g, const Char& rider);

    int dir_ = 1;
    int gender_ = 0;
    int dxMount = 0;
    int dyMount = 0;
    int frameMount = 0;
    int frameNewMount = 0;
    int specialStep_ = 0;
    int xChar = 0; ///< Where the rider was last near the ground.
    int xdis = 0;  ///< How far it has flown since.
};

} // namespace kav
