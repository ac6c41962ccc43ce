/*
 * Steps and clears the lists of in-game effects, kept as one set per client. An effect queued in
 * vRemoveEffect2 is taken out of vEffect2 before any list is stepped, so that list gives it no
 * further update.
 */
#include "client/world/effects/Effect2.h"

#include "client/platform/Client.h"
#include "client/platform/Table.h"
#include "client/world/effects/UpdateEach.h"

namespace kav {

namespace {

// A list missing here is neither stepped nor cleared.
auto steppedLists(Effect2::Shared& lists) {
    return FixedTable{&lists.vEffect2, &lists.vEffect2Outside, &lists.vAnimateEffect, &lists.vEffectFeet,
                      &lists.vEffect3};
}

} // namespace

Effect2::Shared& Effect2::shared() {
    return perClient<Shared>();
}

void Effect2::updateAll() {
    Shared& lists = shared();
    for (const Ref<Effect2> leaving : lists.vRemoveEffect2)
        lists.vEffect2.removeElement(leaving);
    lists.vRemoveEffect2.removeAllElements();
    for (const auto* list : steppedLists(lists))
        updateEach("effect", *list);
}

void Effect2::clearAll() {
    for (auto* list : steppedLists(shared()))
        list->removeAllElements();
}

} // namespace kav
