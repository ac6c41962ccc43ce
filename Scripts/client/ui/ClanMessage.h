#pragma once

#include "client/platform/MyVector.h"
#include "client/platform/Table.h"
#include "client/platform/Types.h"

#include <string>

namespace kav {

class Message;
class mGraphics;

/// A row of the clan's message board.
class ClanMessage {
public:
    enum Type { CHAT = 0, PEA_REQUEST = 1, JOIN_REQUEST = 2 };
    /// As an index: a new record goes to the end of the list instead of its top.
    static constexpr int APPEND = -1;

    struct Shared {
        /// Newest first.
        MyVector<ClanMessage> vMessage;
    };
    static Shared& shared();

    /// Reads one record and lists it.
    static void readClanMsg(Message& message, int index);
    /// A record with the same id is replaced.
    static void addMessage(Ref<ClanMessage> record, int index, bool upToTop);

    void update();
    void paint(mGraphics& g, int x, int y) const;

    int id = 0;
    int type = CHAT;
    int playerId = 0;
    std::string playerName;
    int role = 0;
    /// In seconds, as is `timeAgo`.
    int64_t time = 0;
    int timeAgo = 0;
    Table<std::string> chat;
    /// Anything but 0 paints the text red.
    int color = 0;
    int recieve = 0;
    int maxCap = 0;
    /// The captions of the row's buttons.
    Table<std::string> option;
};

} // namespace kav
