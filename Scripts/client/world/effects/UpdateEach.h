#pragma once

#include "client/platform/MyVector.h"

#include <string_view>

namespace kav {

/// Steps every member of a list once, also when some remove themselves or fail.
template <class T>
void updateEach(std::string_view where, const MyVector<T>& list) {
    for (int i = 0; i < list.size();) {
        const Ref<T> member = list.elementAt(i);
        guarded(where, [&] { member->update(); });
        if (list.elementAt(i) == member)
            ++i;
    }
}

} // namespace kav
