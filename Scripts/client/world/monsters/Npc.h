#pragma once

#include "client/world/character/Char.h"

namespace kav {

struct NpcTemplate;

/// A non-player character.
class Npc : public Char {
public:
    /// Templates with a figure or a role of their own.
    enum TemplateId { CHEST = 3, MAGIC_TREE = 4, ZONE_SIGN = 6, SEALED_BOSS = 50, GROWING_PICTURE = 51 };

    struct Shared {
        bool gorboEff = false; ///< The sealed boss is breaking out.
        int tGorboEff = 0;
    };
    static Shared& shared();

    /// Takes the task marker off every NPC of the map.
    static void clearEffTask();

    /// An unknown template gives an NPC without a name or a figure; `template_` is never null.
    Npc(int npcId, int status, int cx, int cy, int templateId, int avatar);

    void update() override;
    void paint(mGraphics& g) override;
    void paintName(mGraphics& g) const;
    /// The head alone, as a portrait.
    void paintHead(mGraphics& g, int x, int y) const;
    /// Which of `duahau` is shown, and the countdown beside it.
    void setStatus(int index, int countdown);
    void hide();

    Ref<NpcTemplate> template_;
    int npcId = 0;
    int idAura = -1;
    int idItem = -1; ///< Of a temporary NPC that asks whether to pick up an item; otherwise -1.
    Table<int> duahau;
    int duaHauIndex = 0;
    int avatar = 0;  ///< The small image of its portrait.
    int seconds = 0; ///< Left of its countdown.

protected:
    bool isFocused() const;
    /// Takes a second off `seconds` whenever one has passed.
    void countDown();
    void paintTaskMarker(mGraphics& g, int x, int y) const;

    int64_t lastSecond = 0;

private:
    bool isDrawn() const;
    int templateId() const;
    /// The small image of a picture NPC; -1 when it has none.
    int pictureId() const { return duahau.valueOr(duaHauIndex, -1); }
    void chooseTaskMarker();
    void updateSealedBoss();
    void paintPicture(mGraphics& g) const;
    void paintFigure(mGraphics& g) const;
    void paintAura(mGraphics& g, bool inFront) const;
    /// The height of the name's bottom edge above the foot point.
    int nameHeight() const;
};

} // namespace kav
