#include "sandbox/world/Sprites.h"

namespace sandbox {
namespace {

// The client places each picture of a part by its own corner. These are the points, from that corner, at which the
// figure's neck (head, body) or hip (leg) then lies; art/generators/figures.py draws around the same joints.
constexpr Point HEAD_JOINTS[] = {{13, 19}, {13, 19}, {13, 19}};
constexpr Point BODY_JOINTS[] = {{10, 8}, {9, 1},  {11, 2}, {14, 2},  {10, 2}, {12, 2}, {11, 2}, {15, 8}, {16, 13},
                                 {6, 16}, {11, 4}, {10, 4}, {12, 10}, {17, 3}, {12, 4}, {8, 5},  {15, 8}};
constexpr Point LEG_JOINTS[] = {{21, 12}, {8, 2}, {11, 4}, {13, 4}, {9, 3},  {13, 3}, {11, 3},
                                {8, 7},   {7, 5}, {13, 2}, {6, 16}, {6, 14}, {9, 13}, {8, 7}};

struct PartShape {
    BodyPart::Type type;
    std::string_view name;
    std::span<const Point> joints;
    /// Where the joint lies in each of our pictures.
    Point drawnJoint;
};

constexpr PartShape SHAPES[] = {
    {BodyPart::HEAD, "head", HEAD_JOINTS, {16, 26}},
    {BodyPart::BODY, "body", BODY_JOINTS, {18, 16}},
    {BodyPart::LEG, "leg", LEG_JOINTS, {18, 12}},
};

BodyPart bodyPart(const PartShape& shape, const Table<int>& icons) {
    BodyPart part{shape.type, {}};
    for (const Point joint : shape.joints)
        part.pictures.push_back({icons[part.pictures.size()], joint - shape.drawnJoint});
    return part;
}

} // namespace

void installSprites(Server& server) {
    const Art& art = server.art;
    Catalog& catalog = server.catalog;
    for (const std::string& name : art.pictureNames("icons")) {
        // "avatar_ID", or "KIND_ID_FRAME" taken at its first frame.
        const auto words = text::split(name, "_");
        const auto id = text::parseInt(words.valueOr(1));
        if (!id || words.valueOr(2, "0") != "0")
            continue;
        const Table<int> frames = art.iconFrames(words[0] + '_' + words[1]);

        if (words[0] == "avatar")
            catalog.avatars[*id] = art.icon(name);
        if (words[0] == "effect") {
            for (const int icon : frames)
                catalog.effects[*id].push_back({icon});
        }
        for (const PartShape& shape : SHAPES) {
            if (words[0] == shape.name)
                catalog.parts[*id] = bodyPart(shape, frames);
        }
    }
}

} // namespace sandbox
