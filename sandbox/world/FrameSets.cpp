/*
 * Answers requests for effect and monster animations with their frames and the picture for the
 * session's zoom. An id without a data file gets no answer.
 */
#include "sandbox/world/FrameSets.h"

namespace sandbox {
namespace {

/// The format whose pieces have corners of 16 bits.
constexpr int WIDE_FORMAT = 2;

void serveEffect(const Art& art, Session& session, Reader& reader) {
    const int id = reader.readShort();
    const std::string name = text::concat("sets/effect_", id);
    if (const auto frames = art.file(name + ".data")) {
        Packet packet = Packet(Cmd::GET_EFFDATA).i16(id).array(*frames).i8(WIDE_FORMAT);
        // A set that has frames must have a picture too, because value() fails on an empty result.
        session.send(packet.array(art.picture(name, session.zoom).value()));
    }
}

void serveMonster(const Art& art, Session& session, Reader& reader) {
    const int id = reader.readByte();
    const std::string name = text::concat("sets/monster_", id);
    const auto frames = art.file(name + ".data");
    if (!frames)
        return;
    const auto table = art.file(name + ".table");
    // Here the format byte comes before the frames, while an effect has it after them.
    Packet packet = Packet(Cmd::REQUEST_NPCTEMPLATE).i8(id).i8(WIDE_FORMAT).array(*frames);
    packet.array(art.picture(name, session.zoom).value());
    // The table is optional: the flag says whether its bytes follow.
    session.send(packet.flag(table.has_value()).raw(table.value_or(Bytes{})));
}

} // namespace

void installFrameSets(Server& server) {
    server.onSession(Cmd::GET_EFFDATA, std::bind_front(serveEffect, std::cref(server.art)));
    server.onSession(Cmd::REQUEST_NPCTEMPLATE, std::bind_front(serveMonster, std::cref(server.art)));
}

} // namespace sandbox
