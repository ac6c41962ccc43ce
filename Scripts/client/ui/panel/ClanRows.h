#pragma once

#include "client/platform/Types.h"

namespace kav {

class Clan;
class ClanMessage;
class Member;
class mGraphics;
class Panel;

/// How the clan tab paints its three kinds of record, and what their pop-ups say.
namespace clanRows {

inline constexpr int BUTTON_PITCH = 40;

void paintClan(mGraphics& g, const Clan& clan, Rect row, bool isSelected);
void paintMember(mGraphics& g, const Member& member, Rect row, bool isSelected);
/// `focusedButton` is -1 for none.
void paintMessage(mGraphics& g, const ClanMessage& message, Rect row, int focusedButton);

void showDetail(Panel& panel, const Clan& clan);
void showDetail(Panel& panel, const Member& member);
void showDetail(Panel& panel, const ClanMessage& message);

} // namespace clanRows
} // namespace kav
