#pragma once

namespace kav {

/// The game's sounds, one operation for each event, and the toggles and labels of the panel's option and tool tabs.
class SoundMn {
public:
    enum MusicId : int { AIR_SHIP = 0, RAIN = 1, TAITAONANGLUONG = 2 };
    enum SoundId : int {
        GET_ITEM = 0,
        MOVE = 1,
        LOW_PUNCH = 2,
        LOW_KICK = 3,
        FLY = 4,
        JUMP = 5,
        PANEL_OPEN = 6,
        BUTTON_CLOSE = 7,
        BUTTON_CLICK = 8,
        MEDIUM_PUNCH = 9,
        MEDIUM_KICK = 10,
        PANEL_CLICK = 11,
        EAT_PEAN = 12,
        OPEN_DIALOG = 13,
        NORMAL_TULSE = 14,
        VORNA_TULSE = 15,
        KELDO_TULSE = 16,
        EXPLODE_1 = 17,
        EXPLODE_2 = 18,
        TRAIDAT_TULSE = 19,
        HP_UP = 20,
        BRENNIC = 21,
        HOISINH = 22,
        GONG = 23,
        KHICHAY = 24,
        BIG_EXPLODE = 25,
        VORNA_LAZER = 26,
        VORNA_CHARGE = 27,
        RADAR_CLICK = 28,
        RADAR_ITEM = 29,
        FIREWORK = 30,
        TULSEX10_0 = 31,
        TULSEX10_1 = 32,
        DESTROY_0 = 33,
        DESTROY_1 = 34,
        VELBOR_0 = 35,
        VELBOR_1 = 36,
        VELBOR_2 = 37,
        DESTROY_2 = 38,
    };
    /// What effect animations pass with their sounds.
    static constexpr float volume = 0.5F;

    static SoundMn& gI();

    /// Loads the clips, once.
    void loadSound();
    void stopAll();

    // Characters and monsters
    void getItem();
    void charPunch(bool isKick);
    /// Sounds on every eighth tick, as does `monkeyRun`.
    void charRun(float volumn);
    void monkeyRun();
    void charFall();
    void charJump();
    void charFly();
    void HP_MPup();
    void eatPeans();

    // Skills and effects
    void hoisinh();
    void gong();
    void gongName();
    void brennic();
    void traidatTulse();
    void vornaTulse();
    void keldoTulse();
    void nameLazer();
    void mobTulse(int type);
    void newTulse();
    void bigeExlode();
    void explode_1();
    void explode_2();
    /// The position plays no part.
    void playSound(int x, int y, int id, float volumn);

    // The interface
    void panelOpen();
    void panelClick();
    void buttonClick();
    void openMenu();
    void openDialog();
    void radarClick();
    void radarItem();

    // Background
    void rain();
    /// Sounds on every second call.
    void airShip();
    bool isPlayRain() const { return false; }

    // Events that have no sound
    void buttonClose() {}
    void taitaoPause() {}
    void update() {}

    // The option tab: each toggle stores its setting and rebuilds the labels.
    void soundToolOption();
    void AuraToolOption();
    void AuraToolOption2();
    void analogToolOption();
    void chatVipToolOption();
    void CaseAnalog();
    /// Low graphics, from the next start on.
    void CaseSizeScr();
    /// Builds `Panel::strCauhinh`.
    void getStrOption();

    // The tool tab
    /// Builds `Panel::strTool`.
    void getSoundOption();
    void backToRegister();

    /// The server allows deleting the account.
    bool IsDelAcc = false;

private:
    int cout = 0;
    /// Counts punches, steps and projectiles; `newTulse` sounds at its multiples of 15.
    int poolCount = 0;
};

} // namespace kav
