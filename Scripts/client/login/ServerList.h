#pragma once

#include "client/platform/Table.h"

#include <optional>
#include <string>
#include <string_view>

namespace kav {

struct ServerEntry {
    std::string name;
    std::string address;
    int port = 0;
    int language = 0; ///< Its language group, 0 to 2.

    bool operator==(const ServerEntry&) const = default;
};

/// The servers that one client can connect to, and the one it has selected.
/// As a text, a list reads "name:address:port:language,...,interface language,priority".
class ServerList {
public:
    static ServerList& gI();
    ServerList();

    static constexpr int RANDOM_SERVER = -1;

    Table<ServerEntry> servers; ///< Empty until a list is loaded.
    int ipSelect = 0;
    int serverPriority = 0;  ///< The choice of a first start: an index, or RANDOM_SERVER.
    std::string linkDefault; ///< The built-in list, or the last one that a server pushed.

    static bool hasStoredChoice();
    static bool IsValidServerList(std::string_view text);
    static bool IsStaleCachedServerList(std::string_view text);

    /// Applies a valid list, selects a server and connects; any other text changes nothing.
    void GetServerList(std::string_view text);
    /// As `GetServerList`, from the cache or else the default list.
    void LoadIP();
    /// Fills the table from a valid list and does nothing more. Tells whether it was valid.
    bool load(std::string_view text);
    /// For a first start: fills the table with whatever can be read of the default list.
    void loadDefaultUnchecked();
    /// Caches the default list.
    void SaveIP() const;

    /// The selected server's name; empty when there is none.
    std::string selectedName() const;
    /// Selects the stored choice or, when the list has no such entry, its preferred server.
    void selectStored();
    /// Selects an entry for this run and later ones, and points the connection settings and the language at it.
    void select(int index);
    /// The entry to try when the splash screen cannot connect; each is given once per loaded list.
    std::optional<int> takeUntriedFallback();

private:
    void fill(Table<ServerEntry> entries, int language, int priority);
    int firstChoice() const;

    Table<int> hasConnected; ///< The fallbacks tried.
    int fallbackRange = 0;   ///< Only entries below this index serve as one.
};

} // namespace kav
