/*
 * Files finishing effects by depth in four lists, with one manager per client. While update drops
 * the effects that have marked themselves with isRemove, remove finishes them all and empties the
 * lists, and releaseTargets frees what they hold but leaves them listed.
 */
#include "client/world/effects/EffectManager.h"

#include "client/platform/Client.h"
#include "client/world/effects/Effect_End.h"

namespace kav {

namespace {

auto listsOf(EffectManager& manager) {
    return FixedTable{&manager.hiEffects, &manager.mid_2Effects, &manager.midEffects, &manager.lowEffects};
}

} // namespace

EffectManager& EffectManager::gI() {
    return perClient<EffectManager>();
}

void EffectManager::add(EffectOrder order) {
    // levelPaint is the index: 1 is midEffects and 2 is mid_2Effects, unlike the order in listsOf.
    // A value outside the table counts as LOW.
    const FixedTable byDepth{&hiEffects, &midEffects, &mid_2Effects, &lowEffects};
    const int depth = byDepth.has(order.levelPaint) ? order.levelPaint : Effect_End::LOW;
    byDepth[depth]->addElement(Effect_End::create(std::move(order)));
}

void EffectManager::update() {
    for (auto* list : listsOf(*this)) {
        // Going backwards, a removal at i shifts only entries already visited.
        for (int i = list->size() - 1; i >= 0; --i) {
            const auto effect = list->elementAt(i);
            effect->update();
            if (effect->isRemove)
                list->removeElementAt(i);
        }
    }
}

void EffectManager::remove() {
    for (auto* list : listsOf(*this)) {
        for (const Ref<Effect_End> effect : *list)
            effect->finish();
        list->removeAllElements();
    }
}

void EffectManager::releaseTargets() {
    for (const auto* list : listsOf(*this)) {
        for (const Ref<Effect_End> effect : *list)
            effect->release();
    }
}

void EffectManager::paintAll(const MyVector<Effect_End>& list, mGraphics& g) {
    for (const Ref<Effect_End> effect : list)
        effect->paint(g);
}

} // namespace kav
