#pragma once

#include "client/platform/Ref.h"

#include <string>

namespace kav {

struct ItemOptionTemplate {
    int id = 0;
    /// The option's text, in which "#" stands for its value.
    std::string name;
    int type = 0;
};

struct ItemTemplate {
    int id = 0;
    int type = 0;
    int gender = 0;
    std::string name;
    std::string description;
    int level = 0;
    int iconID = 0;
    int part = 0;
    /// Items of this kind stack.
    bool isUpToUp = false;
    /// The power needed to use it.
    int strRequire = 0;
};

/// The client's item templates by id.
class ItemTemplates {
public:
    static void add(const Ref<ItemTemplate>& itemTemplate);
    /// Null for an unknown id.
    static Ref<ItemTemplate> get(int id);
};

} // namespace kav
