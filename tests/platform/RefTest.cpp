/*
 * Covers the ownership and container types the client is built on. Ref owns an object, while Link
 * only watches one and reads as null once it is gone. The containers and number helpers are
 * checked for how they treat bad indexes, absent keys and results that do not fit: some fail with
 * an exception, others answer with null or do nothing.
 */
#include "client/platform/Ref.h"
#include "client/platform/MyHashTable.h"
#include "client/platform/MyVector.h"
#include "client/platform/Table.h"

#include <gmock/gmock.h>

#include <string>

namespace kav {
namespace {

struct Listener : virtual Object {};

struct Thing : Listener {
    explicit Thing(int id = 0) : id(id) {}
    int id;
    // Taken while the object is still being constructed, before makeRef has returned a Ref to it.
    // The link must nevertheless follow the object's later lifetime.
    Link<Listener> linkFromConstructor = this;
};

struct OtherThing : Listener {};

TEST(Ref, FollowingNullFailsAndCastsAreChecked) {
    EXPECT_ANY_THROW(Ref<Thing>()->id++);

    const Ref<Listener> listener = makeRef<Thing>(7);
    EXPECT_EQ(listener.as<Thing>()->id, 7);
    EXPECT_TRUE(listener.as<OtherThing>() == nullptr);
}

TEST(Link, ReadsAsNullOnceItsObjectIsGone) {
    auto thing = makeRef<Thing>(7);
    const Link<Thing> link = thing;
    EXPECT_TRUE(link == thing && thing == link && link == thing.get() && link != nullptr);

    thing = nullptr;
    EXPECT_TRUE(link == nullptr);
    EXPECT_ANY_THROW(link->id++);
}

TEST(Link, TakenInAConstructorHoldsTheObjectWhileLocked) {
    auto thing = makeRef<Thing>();
    const Link<Listener> link = thing->linkFromConstructor;

    // A Ref made from a link shares ownership, so the object outlives the reset of thing and dies
    // only when held lets go.
    Ref<Listener> held = link;
    thing = nullptr;
    EXPECT_TRUE(link);
    held = nullptr;
    EXPECT_FALSE(link);
}

TEST(Link, ToAnUnownedObjectEndsWithIt) {
    Link<Thing> link;
    {
        // An object on the stack has no owner to share, so refOf must fail, yet a link to it works
        // and is cleared when the scope ends.
        Thing local(3);
        link = &local;
        EXPECT_EQ(link->id, 3);
        EXPECT_ANY_THROW(refOf(&local));
    }
    EXPECT_FALSE(link);
}

TEST(MyVector, OnlyInsertionAndTheEndsOfAnEmptyListFail) {
    MyVector<Thing> list;
    EXPECT_ANY_THROW(list.firstElement());
    EXPECT_ANY_THROW(list.lastElement());
    EXPECT_ANY_THROW(list.insertElementAt(makeRef<Thing>(), 1));

    list.insertElementAt(makeRef<Thing>(1), 0);
    // On a list of one, both -1 and 1 are outside. Reading gives null, and removing or setting is
    // silently ignored, which the size and id below confirm.
    for (const int outside : {-1, 1}) {
        EXPECT_FALSE(list.elementAt(outside));
        list.removeElementAt(outside);
        list.setElementAt(nullptr, outside);
    }
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.firstElement()->id, 1);
}

TEST(MyVector, ALoopSurvivesItsBodyEmptyingTheList) {
    MyVector<Thing> list;
    list.addElement(makeRef<Thing>(1));
    list.addElement(makeRef<Thing>(2));

    std::vector<int> seen;
    // thing is a reference and is used after the list has been emptied, so the loop itself must
    // keep the element alive. It must also notice the new size, or it would go on to a second
    // element that is gone.
    for (const auto& thing : list) {
        list.removeAllElements();
        seen.push_back(thing->id);
    }
    EXPECT_THAT(seen, testing::ElementsAre(1));
}

TEST(MyHashTable, PutReplacesAndAnAbsentKeyIsNull) {
    MyHashTable<std::string, Thing> table;
    table.put("a", makeRef<Thing>(1));
    table.put("a", makeRef<Thing>(2));
    EXPECT_EQ(table.size(), 1);
    EXPECT_EQ(table.get("a")->id, 2);
    EXPECT_FALSE(table.get("b"));
}

TEST(Table, NumbersFromOutsideFailInsteadOfCrashing) {
    const Table<int> table{4, 5};
    constexpr FixedTable fixed{4, 5};
    for (const int outside : {-1, 2}) {
        EXPECT_ANY_THROW(table[outside]);
        EXPECT_ANY_THROW(fixed[outside]);
    }
    // Parentheses make this a size of -1; braces would build a table holding the one value -1.
    EXPECT_ANY_THROW(Table<int>(-1));
    EXPECT_ANY_THROW(checkedDiv(1, 0));
    // The true quotient, 2147483648, does not fit in an int, and plain C++ division is undefined
    // here. The helper wraps to INT32_MIN instead, with remainder 0.
    EXPECT_EQ(checkedDiv(INT32_MIN, -1), INT32_MIN);
    EXPECT_EQ(checkedMod(INT32_MIN, -1), 0);
}

} // namespace
} // namespace kav
