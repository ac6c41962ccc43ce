/*
 * Answers clients' requests for pictures, music and version numbers out of the art folder.
 * installDownloads() registers the handlers, and onClientInfo() stores the zoom level that the
 * others use to choose files. Resources go out in steps: a version is offered, the client asks for
 * the count, then for the files, and a closing packet repeats the version. Requests for unknown
 * pictures get no answer.
 */
#include "sandbox/Downloads.h"

#include <algorithm>

namespace sandbox {
namespace {

enum ResourceStep { VERSION = 0, START = 1, FILE = 2, END = 3, MUSIC = 4 };

/// Changes with the files' content, so that clients fetch them again.
int resourceVersion(const Art& art) {
    // Unsigned, so that overflow simply wraps. The names come sorted, which keeps the result
    // stable for the same files. Bytes 1 and 2 alone give 1 * 31 + 2 = 33, hence version 34; the
    // result is never 0.
    uint32_t hash = 0;
    for (const std::string& name : art.pictureNames("files")) {
        const Bytes picture = art.picture("files/" + name, 1).value();
        for (const uint8_t byte : picture)
            hash = hash * 31 + byte;
    }
    return static_cast<int>(hash % 1'000'000) + 1;
}

Packet resourcePacket(ResourceStep step) {
    return Packet(Cmd::GET_IMAGE_SOURCE).i8(step);
}

void onClientInfo(const Art& art, Session& session, Reader& reader) {
    reader.readByte(); // The client type.
    // The zoom becomes part of a folder name, so it is held to the four levels that exist.
    session.zoom = std::clamp<int>(reader.readByte(), 1, 4);
    // After a login the offer would bring back the start screen.
    if (session.isMain && !std::exchange(session.isGreeted, true) && !session.account)
        session.send(resourcePacket(VERSION).i32(resourceVersion(art)));
}

void onResourceRequest(const Art& art, Session& session, Reader& reader) {
    const int step = reader.readByte();
    const auto names = art.pictureNames("files");
    // Counts the pictures only; the song that may follow them is not included.
    if (step == START)
        session.send(resourcePacket(START).i16(names.size()));
    if (step != FILE)
        return;
    // One request brings all files at once, each in its own packet.
    for (const std::string& name : names) {
        const std::string path = "files/" + name;
        session.send(resourcePacket(FILE).utf(path + ".png").array(art.picture(path, session.zoom).value()));
    }
    if (const auto song = art.file("music/0.wav"))
        session.send(resourcePacket(MUSIC).utf("0.wav").array(*song));
    session.send(resourcePacket(END).i32(resourceVersion(art)));
}

void onIconRequest(const Art& art, Session& session, Reader& reader) {
    const int id = reader.readInt();
    if (const auto picture = art.iconPicture(id, session.zoom))
        session.send(Packet(Cmd::REQUEST_ICON).i32(id).array(*picture));
}

std::optional<Bytes> sceneryPicture(const Art& art, int id, int zoom) {
    return art.picture(text::concat("scenery/", id), zoom);
}

void onSceneryRequest(const Art& art, Session& session, Reader& reader) {
    const int id = reader.readShort();
    if (const auto picture = sceneryPicture(art, id, session.zoom))
        session.send(Packet(Cmd::BACKGROUND_TEMPLATE).i16(id).array(*picture));
}

/// The file of a named picture is "named/NAME@FRAMES". The client's text is only compared, never made a path.
void onNamedPictureRequest(const Art& art, Session& session, Reader& reader) {
    const std::string wanted = reader.readUTF();
    for (const std::string& file : art.pictureNames("named")) {
        // "hat_2@4" answers to "hat_2" and has 4 frames. Every file in the folder needs the "@"
        // and a number, as the frame count is parsed without a check.
        const auto nameAndFrames = text::split(file, "@");
        if (nameAndFrames[0] != wanted)
            continue;
        const Bytes picture = art.picture("named/" + file, session.zoom).value();
        session.send(Packet(Cmd::GET_IMG_BY_NAME).utf(wanted).i8(std::stoi(nameAndFrames[1])).array(picture));
    }
}

} // namespace

void installDownloads(Server& server) {
    const auto serve = [&](Server::Request request, auto handler) {
        // The handlers keep a reference to the server's art, not a copy, and receive it before the
        // session and the reader.
        server.onSession(request, std::bind_front(handler, std::cref(server.art)));
    };
    serve({Cmd::NOT_LOGIN, Cmd::CLIENT_INFO}, onClientInfo);
    serve(Cmd::GET_IMAGE_SOURCE, onResourceRequest);
    serve(Cmd::REQUEST_ICON, onIconRequest);
    serve(Cmd::BACKGROUND_TEMPLATE, onSceneryRequest);
    serve(Cmd::GET_IMG_BY_NAME, onNamedPictureRequest);
}

// Must follow the client info, because a scenery picture's size, and so its version, depends on
// the session's zoom.
void sendPictureVersions(const Server& server, const Session& session) {
    const Art& art = server.art;
    // Every icon is given version 1, one byte for each id.
    session.send(Packet(Cmd::SMALLIMAGE_VERSION).i16(art.iconCount()).raw(Bytes(art.iconCount(), 1)));

    // The client takes a stored picture's length modulo 127 for its version.
    Table<int> versions;
    for (const std::string& name : art.pictureNames("scenery")) {
        const int id = std::stoi(name);
        versions.resize(std::max(versions.size(), id + 1));
        // A picture of 1000 bytes gets 1000 % 127 = 111. The remainder is at most 126 and so fits
        // a signed byte.
        versions[id] = static_cast<int>(sceneryPicture(art, id, session.zoom).value().size() % 127);
    }
    session.send(Packet(Cmd::BGITEM_VERSION).list16(versions, &Packet::i8));
}

} // namespace sandbox
