#pragma once

#include "client/platform/MyHashTable.h"
#include "client/platform/MyVector.h"
#include "client/platform/Table.h"

#include <string>

namespace kav {

/// A clan's emblem, or the pictures of a bag worn on the back.
class ClanImage {
public:
    struct Shared {
        MyVector<ClanImage> vClanImage;       ///< The emblems known or on offer.
        MyHashTable<int, ClanImage> idImages; ///< By bag id.
    };
    static Shared& shared();

    /// Registers an emblem and asks the server for its pictures.
    static void addClanImage(Ref<ClanImage> image);
    static Ref<ClanImage> getClanImage(int id);
    /// The emblem of that id, which is registered if it is new.
    static Ref<ClanImage> require(int id);

    int ID = 0;
    std::string name;
    Table<int> idImage; ///< Small images; empty until they are known.
    int xu = 0;
    int luong = 0;
};

} // namespace kav
