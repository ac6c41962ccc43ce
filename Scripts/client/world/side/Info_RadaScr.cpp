/*
 * Holds one card: `read` builds it from a message, `detailText` writes out its bonuses, and the
 * rest shows its figure and sparkles. The figure is a character if `read` set `charInfo`, and
 * otherwise a monster found by `templateId`. `updatePreview` fetches what a monster's picture
 * still lacks, and `paintPreview` draws no monster until its data is there.
 */
#include "client/world/side/Info_RadaScr.h"

#include "client/net/Service.h"
#include "client/platform/FrameImage.h"
#include "client/platform/Res.h"
#include "client/platform/StaticObj.h"
#include "client/platform/Streams.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"
#include "client/ui/mResources.h"
#include "client/world/WorldView.h"
#include "client/world/character/Char.h"
#include "client/world/data/GameData.h"
#include "client/world/data/MobTemplate.h"
#include "client/world/effects/EffectData.h"
#include "client/world/monsters/Mob.h"

namespace kav {

namespace {

constexpr int MILLIS_BETWEEN_REQUESTS = 2000;
constexpr int TICKS_PER_SPARKLE_FRAME = 3;

/// The frame of a figure that stands and breathes.
int idleFrame() {
    return gameTick() / 5 % 2;
}

} // namespace

// Each read moves the reader on, so the order of the lines is the message's layout and must not
// change. The kind byte decides whether four shorts follow or one.
Ref<Info_RadaScr> Info_RadaScr::read(myReader& reader, int no) {
    const auto card = makeRef<Info_RadaScr>();
    card->no = no;
    card->id = reader.readShort();
    card->idIcon = reader.readShort();
    card->rank = reader.readByte();
    card->amount = reader.readByte();
    card->max_amount = reader.readByte();
    if (reader.readByte() == TYPE_CHARPART) {
        card->charInfo = makeRef<Char>();
        card->charInfo->head = reader.readShort();
        card->charInfo->body = reader.readShort();
        card->charInfo->leg = reader.readShort();
        card->charInfo->bag = reader.readShort();
    } else {
        card->templateId = reader.readShort();
    }
    card->name = reader.readUTF();
    card->info = reader.readUTF();
    card->level = reader.readByte();
    card->isUse = reader.readByte();
    const int count = reader.readByte();
    for (int i = 0; i < count; ++i) {
        const int optionId = reader.readUnsignedByte();
        ItemOption option(optionId, reader.readUnsignedShort());
        option.activeCard = reader.readByte();
        // Tested only after the whole option is read, so an option without a template is dropped
        // and the next one still starts at the right byte.
        if (option.optionTemplate)
            card->itemOption.push_back(option);
    }
    return card;
}

std::string Info_RadaScr::detailText() const {
    std::string details = "\n|6|" + info + "\n--";
    // Goes up tier by tier and ends at the first without bonuses, so the tiers in use must follow
    // one another from 0.
    for (int tier = 0;; ++tier) {
        // Tier 0 needs only a level other than 0; higher tiers also need the card in use. At level
        // 2 that makes tiers 0 to 2 active in use, and tier 0 alone otherwise.
        const bool isActive = level != 0 && level >= tier && (tier == 0 || isUse == 1);
        std::string bonuses;
        for (const ItemOption& option : itemOption) {
            if (option.activeCard == tier)
                bonuses += text::concat("\n|", isActive ? 1 : 2, "|1|", option.getOptionString());
        }
        if (bonuses.empty())
            return details;
        const std::string heading =
            tier == 0 ? std::string(mResources::unlock) : text::concat(mResources::equip, " Lv.", tier);
        details += "\n|6|2|--" + heading + "--" + bonuses;
    }
}

void Info_RadaScr::updatePreview() {
    if (charInfo) {
        charInfo->requestBagImages();
        return;
    }
    const auto kind = GameData::gI().arrMobTemplate.valueOr(templateId);
    const int64_t now = mSystem::currentTimeMillis();
    // Nothing to do for an unknown monster or one whose image is there. Otherwise at least two
    // seconds pass between requests, however often this is called.
    if (!kind || (kind->data && kind->data->img) || now - timeRequest < MILLIS_BETWEEN_REQUESTS)
        return;
    timeRequest = now;
    // Works in two stages: a monster without data has its frame data loaded first, and one with
    // data but no image is then requested from the server.
    if (kind->data)
        Service::gI().requestModTemplate(templateId);
    else
        Mob::loadFrameData(templateId);
}

void Info_RadaScr::paintPreview(mGraphics& g, Point foot) const {
    if (charInfo)
        charInfo->paintCharBody(g, foot.x, foot.y, 1, idleFrame(), true);
    else if (const auto kind = GameData::gI().arrMobTemplate.valueOr(templateId); kind && kind->data)
        kind->data->paintFrame(g, idleFrame(), foot.x, foot.y, EffectData::UNSHIFTED, 0);
}

void Info_RadaScr::paintSparkles(mGraphics& g, FrameImage& sparkle, Point corner) {
    // Sparkles are for full cards only.
    if (amount != max_amount)
        return;
    // New sparkles start at a random age, so that they don't all flicker in step.
    if (Res::paintRandom(4) == 0)
        eff.push_back({{Res::paintRandom(5, 25), Res::paintRandom(5, 25)}, Res::paintRandom(8)});
    for (Sparkle& each : eff) {
        const Point at = corner + each.at;
        sparkle.drawFrame(each.age++ / TICKS_PER_SPARKLE_FRAME, at.x, at.y, 0, StaticObj::VCENTER_HCENTER, g);
    }
    // Age counts paints, three to a frame: a sheet of four frames ends at 12. Removing the sparkle
    // now keeps the next paint from asking for a frame past the last.
    std::erase_if(eff, [&](const Sparkle& each) { return each.age >= TICKS_PER_SPARKLE_FRAME * sparkle.nFrame; });
}

} // namespace kav
