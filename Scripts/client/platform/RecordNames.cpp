/*
 * Turns a record's name into the name of its file for one tab, and tells from a name how the
 * record is to be handled. Both rest on one table of rules: a name is cleaned, freed of its tab
 * prefix and looked up, and the kind found decides whether a prefix is put back. The two questions
 * at the end strip the prefix first, so a prefixed and a bare name get the same answer.
 */
#include "client/platform/RecordNames.h"

#include "TabType.h"
#include "client/platform/Text.h"

#include <algorithm>

namespace kav::records {
namespace {

/// Each kind includes the ones before it.
enum class Kind { Shared, PerTab, Protected, Sensitive };

struct Rule {
    /// A closing "*" stands for any ending.
    std::string_view name;
    Kind kind = Kind::PerTab;
};

constexpr Rule RULES[] = {
    {"acc", Kind::Sensitive},
    {"pass", Kind::Sensitive},
    {"accManager", Kind::Sensitive},
    {"userAo*", Kind::Sensitive},
    {"passAo*", Kind::Sensitive},
    {"JXlink2", Kind::Protected},
    {"JXIPlink", Kind::Protected},
    {"ipserver", Kind::Protected},
    {"check"},
    {"svselect"},
    {"indServer"},
    {"set_do_1"},
    {"set_do_2"},
    {"AdminLink"},
    {"isHighFps"},
    {"isShowID"},
    {"giam_dung_luong"},
    {"tat_hieu_ung_trang"},
    {"inventory"},
    {"lowGraphic"},
    {"serverchat"},
    {"isPlaySound"},
    {"analog"},
    {"viewchat"},
    {"auto_eat*"},
    {"hp_eat*"},
    {"mp_eat*"},
    {"PRJ_*"},
};

// Compares case-sensitively and takes the first rule that fits. A name without a rule is shared
// between the tabs, so a new record that belongs to one tab needs a row in the table.
Kind kindOf(std::string_view baseName) {
    for (const auto& [name, kind] : RULES) {
        if (name.ends_with('*') ? baseName.starts_with(name.substr(0, name.size() - 1)) : baseName == name)
            return kind;
    }
    return Kind::Shared;
}

} // namespace

std::string tabPrefix(int tabIndex) {
    return text::concat("Game", tabIndex + 1, "_");
}

std::string SanitizeFilename(std::string_view name) {
    std::string safe = text::replace(name, "..", "_");
    std::ranges::replace_if(safe, [](char c) { return c == '/' || c == '\\' || c == ':' || c == '\0'; }, '_');

    constexpr std::string_view TRIMMED = ". \t\r\n";
    const std::size_t first = safe.find_first_not_of(TRIMMED);
    if (first == std::string::npos)
        return "default";
    return safe.substr(first, safe.find_last_not_of(TRIMMED) + 1 - first);
}

std::string_view StripTabPrefix(std::string_view name) {
    for (int tab = 0; tab < TAB_COUNT; ++tab) {
        if (const std::string prefix = tabPrefix(tab); name.starts_with(prefix))
            return name.substr(prefix.size());
    }
    return name;
}

std::string GetTabFilename(std::string_view name, int tabIndex) {
    // The second cleaning is for what the prefix hid: "Game1_.x" leaves ".x", which becomes "x",
    // and a bare "Game1_" ends as "default". Asked for tab index 1, "Game1_acc" becomes
    // "Game2_acc".
    const std::string baseName = SanitizeFilename(StripTabPrefix(SanitizeFilename(name)));
    return kindOf(baseName) == Kind::Shared ? baseName : tabPrefix(tabIndex) + baseName;
}

bool IsSensitiveRecord(std::string_view filename) {
    return kindOf(StripTabPrefix(filename)) == Kind::Sensitive;
}

bool IsProtectedRecord(std::string_view filename) {
    return kindOf(StripTabPrefix(filename)) >= Kind::Protected;
}

} // namespace kav::records
