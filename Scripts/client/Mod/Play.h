#pragma once

#include "client/platform/Ref.h"
#include "client/platform/Types.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace kav {

class Char;
class Item;
class Mob;
class Skill;

/// The small moves and questions that the automation's features share. All are about the own character.
namespace Play {

// Item templates
inline constexpr int GOLD_BAR = 457;
inline constexpr int EARRING_1 = 454;
inline constexpr int EARRING_2 = 921;
inline constexpr int EARRING_3 = 1810;

inline constexpr std::string_view ITEM_NOT_FOUND = "Không tìm thấy vật phẩm";

/// Shows a notice line.
void notify(std::string_view text);
/// Trimmed and in lower case, as names and captions are compared.
std::string normalised(std::string_view text);
bool containsAny(std::string_view text, std::initializer_list<std::string_view> phrases);

bool IsMyCharDie();
/// A character that the server plays as a boss.
bool isBoss(const Char& c);

/// Puts the character at a point and reports it, with no path and no wait.
void MoveTo(int x, int y);
/// Goes to the first NPC of that template that is not near already, and focuses it.
void GotoNpc(int templateId);
/// The open menu is the one that this NPC sent.
bool isMenuOfNpcShown(int templateId);
void closeMenu();

/// The first of that template in the bag, or null.
Ref<Item> findItem(int templateId);
/// Its `indexUI`, or -1.
int FindItemIndex(int templateId);
void useBagSlot(int index);
/// Uses the first of these templates that the bag holds, or else shows the notice.
void useFirstOf(std::initializer_list<int> templateIds, std::string_view noticeWhenMissing);

/// Also lifts the skill's mark once its cool-down is over.
bool hasCooledDown(Skill& skill);
void SetUsedSkill(Skill& skill);
void AttackMob(const Ref<Mob>& mob);

/// The player pressed q in this step, and not to type it.
bool isStopKeyPressed();

} // namespace Play

} // namespace kav
