/*
 * Changes item slots and writes the messages that describe a character, to its own client or, with
 * `appearancePacket`, to others. The packet functions only build and return a message; a caller
 * sends it, for instance through `Player::send`. `store` and `take` tell no client of a change, so
 * the caller has to send the new bag or box afterwards.
 */
#include "sandbox/Player.h"

#include <algorithm>

namespace sandbox {

void Player::send(const Packet& packet) const {
    // A character without a connection simply gets nothing, so callers need not ask whether there
    // is one.
    if (connection)
        connection->send(packet.command(), packet.bytes());
}

void Player::tell(std::string_view notice) const {
    send(Packet(Cmd::SERVER_MESSAGE).utf(notice));
}

void writeOptions(Packet& packet, const Table<Option>& options) {
    packet.list8(options, [](Packet& out, const Option& option) { out.i8(option.id).i16(option.value); });
}

void writeSlot(Packet& packet, const std::optional<Item>& slot) {
    // An empty slot is only the -1, with no quantity, texts or options after it.
    packet.i16(slot ? slot->kind : -1);
    if (slot)
        writeOptions(packet.i32(slot->quantity).utf("").utf(""), slot->options);
}

bool store(Slots& slots, const Item& item, const Catalog& catalog) {
    // A kind that stacks joins its first stack whatever its options are: 3 added to 5 gives 8, and
    // the options of the new item are dropped.
    const auto stack = std::ranges::find_if(slots, [&](const auto& slot) { return slot && slot->kind == item.kind; });
    if (stack != slots.end() && catalog.items.at(item.kind).stacks) {
        (*stack)->quantity += item.quantity;
        return true;
    }
    const auto free = std::ranges::find_if(slots, [](const auto& slot) { return !slot; });
    if (free != slots.end())
        *free = item;
    // With no free slot nothing was changed.
    return free != slots.end();
}

void take(Slots& slots, int index, int quantity) {
    auto& slot = slots[index];
    // `value` throws on an empty slot. Taking 5 from a quantity of 3 gives -2 and empties the
    // slot, so a caller that needs the full quantity has to check it first.
    if ((slot.value().quantity -= quantity) <= 0)
        slot.reset();
}

Packet bagPacket(const Player& player) {
    return Packet(Cmd::BAG).i8(0).list8(player.bag, writeSlot);
}

Packet boxPacket(const Player& player) {
    return Packet(Cmd::BOX).i8(0).list8(player.openBox(), writeSlot);
}

Packet wornPacket(const Player& player) {
    return Packet(Cmd::BODY).i8(0).i16(player.look.head).list8(player.worn, writeSlot);
}

Packet moneyPacket(const Player& player) {
    return Packet(Cmd::ITEM_BUY).i64(player.gold).i32(player.gems).i32(player.lockedGems);
}

Packet pointsPacket(const Player& player) {
    Packet packet(Cmd::ME_LOAD_POINT);
    packet.i32(player.baseHp).i32(player.baseMp).i32(player.baseDamage);
    packet.i32(player.maxHp).i32(player.maxMp).i32(player.hp).i32(player.mp).i8(player.speed);
    packet.i8(20).i8(20).i8(1); // The HP, MP and damage that one step of potential buys.
    packet.i32(player.damage).i32(player.armour).i8(player.critical).i64(player.potential);
    packet.i16(100).i32(player.baseArmour).i8(player.baseCritical);
    packet.each(FixedTable{5, 3, 4, 2, 2, 0, 10}, &Packet::i32); // The percentages of the character sheet.
    return packet.flag(false).flag(true).flag(false).flag(true);
}

Packet skillBarPacket(const Player& player) {
    // Goes without a count: the bar always has ten entries, with -1 for the empty ones.
    return Packet(Cmd::CHANGE_ONSKILL).each(player.skillBar, &Packet::i8);
}

Packet appearancePacket(const Player& player, int arrival) {
    Packet packet(Cmd::PLAYER_ADD);
    packet.i32(player.id).i32(player.clanId);
    packet.i8(player.level).flag(false).i8(player.pkMode).i8(player.race).i8(player.race);
    packet.i16(player.look.head).utf(player.name).i32(player.hp).i32(player.maxHp);
    packet.i16(player.look.body).i16(player.look.leg).i8(player.backItem).i8(0).point(player.at);
    packet.i16(0).i16(0).i8(0); // No recovery pulse and no buffs.
    packet.i8(arrival).flag(player.isMonkey).i16(player.mount).i8(player.flag).flag(player.isFused);
    return packet.i16(player.aura).i8(player.setGlow).i16(player.hat).flag(player.isVerified);
}

} // namespace sandbox
