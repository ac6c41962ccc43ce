/*
 * Gives a new character two pets and keeps them, with their orders, in the owner's Pets state. On
 * entry the client hears only that both exist; the full figures go out when it asks for them or
 * after an order is accepted. Fusion is a flag on the owner that each use of the earring flips and
 * the owner's place hears of.
 */
#include "sandbox/belongings/Pets.h"

#include "sandbox/world/Items.h"

namespace sandbox {
namespace {

enum Reply { EXISTS = 1, FULL = 2 };
enum Fusion { SPLIT = 0, BY_EARRING = 6 };
constexpr int LAST_PLAIN_ORDER = 3;
// Indexed by `which`, so the order must match that of the pets.
constexpr FixedTable COMMANDS{Cmd::PET_INFO, Cmd::PET2_INFO};

struct Pets {
    FixedTable<Player, 2> pets;
    FixedTable<int, 2> orders{};
};

void adopt(Player& owner) {
    for (int which = 0; const char* name : {"Đệ Nhất", "Đệ Nhị"}) {
        Player& pet = petOf(owner, which++);
        pet.name = name;
        pet.look = owner.look;
        pet.power = 20'000;
        pet.worn = Slots(7);
        pet.worn[ItemKind::TROUSERS] = Item{item::TROUSERS + owner.race, 1, {{option::HP, 30}, {option::UPGRADE, 1}}};
        // The figures are counted before hp is filled, since hp is copied from maxHp.
        countWornItems(pet);
        pet.hp = pet.maxHp;
    }
}

void order(Player& owner, int which, int status) {
    // Status 4, say, stores nothing and brings only the notice; 3 is kept and the pet is sent
    // back.
    if (status > LAST_PLAIN_ORDER)
        return owner.tell("Hãy dùng bông tai để hợp thể");
    owner.state<Pets>().orders[which] = status;
    sendPet(owner, which);
}

} // namespace

void installPets(Server& server) {
    server.characterCreated.listen(adopt);
    server.enteredGame.listen([](Player& owner) {
        for (const int8_t command : COMMANDS)
            owner.send(Packet(command).i8(EXISTS));
    });
    server.on(Cmd::PET_INFO, [](Player& owner, Reader&) { sendPet(owner, 0); });
    server.on(Cmd::PET_STATUS, [](Player& owner, Reader& reader) { order(owner, 0, reader.readByte()); });
    server.on(Cmd::PET2_INFO, [](Player& owner, Reader& reader) {
        // One command serves two uses: true is followed by an order, false asks for the figures.
        if (reader.readBoolean())
            order(owner, 1, reader.readByte());
        else
            sendPet(owner, 1);
    });
    onItemUsed(server, item::EARRING, [&server](Player& owner, int) {
        owner.isFused = !owner.isFused;
        server.broadcast(owner.place, Packet(Cmd::FUSION).i8(owner.isFused ? BY_EARRING : SPLIT).i32(owner.id));
    });
}

Player& petOf(Player& owner, int which) {
    return owner.state<Pets>().pets[which];
}

void sendPet(Player& owner, int which) {
    const Player& pet = petOf(owner, which);
    if (which == 0) {
        Packet points = Packet(Cmd::PET_POINT).i32(pet.baseHp).i32(pet.baseMp).i32(pet.baseDamage);
        owner.send(points.i32(pet.baseArmour).i32(pet.baseCritical));
    }
    Packet packet = Packet(COMMANDS[which]).i8(FULL).i16(pet.look.head).list8(pet.worn, writeSlot);
    packet.i32(pet.hp).i32(pet.maxHp).i32(pet.mp).i32(pet.maxMp).i32(pet.damage).utf(pet.name).utf("Tân binh");
    packet.i64(pet.power).i64(pet.potential).i8(owner.state<Pets>().orders[which]);
    packet.i16(800).i16(1000).i8(pet.critical); // Stamina, of its maximum.
    // Armour is 16 bits wide for the first pet and 32 for the second; another width would shift
    // all that follows.
    which == 0 ? packet.i16(pet.armour) : packet.i32(pet.armour);
    owner.send(packet.i8(2).i16(owner.skills.valueOr(0)).i16(-1).utf("Cần đạt 150 Tr sức mạnh để mở"));
}

} // namespace sandbox
