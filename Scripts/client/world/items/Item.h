#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "client/world/items/ItemOption.h"

#include <string>

namespace kav {

class myReader;
struct ItemTemplate;

/// A possession of a character, or an entry of a shop or trade.
class Item {
public:
    /// Values of `ItemTemplate::type`.
    enum Type {
        TYPE_AO = 0,
        TYPE_QUAN = 1,
        TYPE_GANGTAY = 2,
        TYPE_GIAY = 3,
        TYPE_RADA = 4,
        TYPE_HAIR = 5,
        TYPE_DAUTHAN = 6,
        TYPE_SACH = 7,
        TYPE_NHIEMVU = 8,
        TYPE_GOLD = 9,
        TYPE_DIAMOND = 10,
        TYPE_BALO = 11,
        TYPE_QUILLON = 12,
        TYPE_AURA = 22,
        TYPE_MOUNT = 23,
        TYPE_MOUNT_VIP = 24,
        TYPE_TRAINSUIT = 32,
        TYPE_DIAMOND_LOCK = 34,
        TYPE_HAT = 35,
        TYPE_BODY_MIN = 0,
        TYPE_BODY_MAX = 6,
    };

    /// Option template ids with a role of their own.
    enum Option {
        OPT_STAR = 34,
        OPT_MOON = 35,
        OPT_SUN = 36,
        OPT_COLORNAME = 41,
        OPT_LVITEM = 72,
        OPT_DAYS_LEFT = 93,
        OPT_STARSLOT = 102,
        OPT_MAXSTARSLOT = 107,
    };

    /// Values of `typeUI`.
    enum Container {
        UI_WEAPON = 2,
        UI_BAG,
        UI_BOX,
        UI_BODY,
        UI_STACK,
        UI_STACK_LOCK,
        UI_GROCERY,
        UI_GROCERY_LOCK,
        UI_UPGRADE,
        UI_UPPEARL,
        UI_UPPEARL_LOCK,
        UI_SPLIT,
        UI_STORE,
        UI_BOOK,
        UI_LIEN,
        UI_NHAN,
        UI_NGOCBOI,
        UI_PHU,
        UI_NONNAM,
        UI_NONNU,
        UI_AONAM,
        UI_AONU,
        UI_GANGTAYNAM,
        UI_GANGTAYNU,
        UI_QUANNAM,
        UI_QUANNU,
        UI_GIAYNAM,
        UI_GIAYNU,
        UI_TRADE,
        UI_UPGRADE_GOLD,
        UI_FASHION,
        UI_CONVERT,
    };

    /// Reads a slot of a bag, box or body: i16 template, then i32 quantity, info, content and the options.
    /// Null for an empty slot and for an unknown template, whose bytes are read all the same.
    static Ref<Item> readSlot(myReader& reader, int index);
    /// Reads a u8 count and that many slots.
    static Table<Ref<Item>> readSlots(myReader& reader);
    /// Reads `count` pairs of u8 id and u16 value. Unknown options are left out.
    static Table<ItemOption> readOptions(myReader& reader, int count);

    /// The description of several lines.
    std::string getFullName() const;
    /// The option names in a row: with the template and the stars, what tells one item from another.
    std::string OrvendItemOption() const;
    /// The number of star slots.
    int OrvendSoSao() const;
    bool isTypeBody() const;
    bool isHaveOption(int id) const { return findOption(id) != nullptr; }
    /// The first option of that template, or null.
    const ItemOption* findOption(int id) const;
    /// A new item with the same template and options.
    Ref<Item> clone() const;
    /// Stores in `compare` how this item measures against the worn one.
    void getCompare();
    /// The look that trying this item on gives.
    void setPartTemp(int head, int body, int leg, int bag);

    Ref<ItemTemplate> template_;
    Table<ItemOption> itemOption;
    int indexUI = 0; ///< The slot in its container.
    int typeUI = 0;
    int quantity = 0;
    int compare = 0;
    bool isLock = false;
    bool isExpires = false;
    bool isSelect = false;
    std::string info;
    std::string content;

    // As an entry of a shop
    int itemId = 0;
    int quantilyToBuy = 0;
    int64_t powerRequire = 0;
    int buyCoin = 0;
    int buyGold = 0;
    int buyRuby = 0;
    int buySpec = 0;
    int iconSpec = -1;
    int buyType = -1;
    int isMe = 0;
    bool isBuySpec = false;
    bool newItem = false;
    std::string reason;
    std::string nameNguoiKyGui; ///< Who consigned it.
    int headTemp = -1;
    int bodyTemp = -1;
    int legTemp = -1;
    int bagTemp = -1;
};

/// Counts the beans of the own bag into `GameScr::hpPotion`. Call it after every change of the bag.
void recountBeans();

} // namespace kav
