/*
 * Reads server lists from text, keeps the resulting table and remembers which entry is selected.
 * Text goes through one of two parsers: the strict one takes a whole list or nothing, the lenient
 * one keeps the entries it can read. Both results end in fill, which replaces the table but leaves
 * the selected index alone, so a selection has to follow. Selecting an entry stores its index and
 * copies its address, port and language to where the connection code and the interface read them.
 */
#include "client/login/ServerList.h"

#include "BuildSettings.h"
#include "ServerConfig.h"
#include "client/frame/GameMidlet.h"
#include "client/frame/SplashScr.h"
#include "client/login/LoginScr.h"
#include "client/login/TextCodes.h"
#include "client/platform/Client.h"
#include "client/platform/Res.h"
#include "client/platform/Rms.h"
#include "client/platform/Text.h"
#include "client/ui/mResources.h"

#include <algorithm>

namespace kav {

namespace {

constexpr std::string_view CHOICE_RECORD = "svselect";
constexpr std::string_view CACHE_RECORD = "JXlink2";

constexpr int MAX_LIST_LENGTH = 2048;
constexpr int LAST_LANGUAGE = 2;
/// The interface language and the priority.
constexpr int TRAILING_ELEMENTS = 2;

/// A cached list that names one of these was made for a server on the player's own network.
constexpr std::string_view LOCAL_MARKS[] = {"192.168.", "127.0.0.1", "localhost", ":14445"};
// Indices into the table, offered in this order by takeUntriedFallback.
constexpr int FALLBACK_ENTRIES[] = {0, 2};

// Positions within an entry split at its colons, so the order must match the text form.
enum Field { NAME, ADDRESS, PORT, LANGUAGE };

struct ParsedList {
    Table<ServerEntry> servers;
    int language = 0;
    int priority = 0;
};

// Both bounds are inclusive; text that is no number gives the same empty result as one out of
// range.
std::optional<int> parseInRange(std::string_view field, int least, int most) {
    const auto number = text::parseInt(field);
    return number && *number >= least && *number <= most ? number : std::nullopt;
}

std::optional<int> parseLanguage(std::string_view field) {
    return parseInRange(field, 0, LAST_LANGUAGE);
}

/// Takes any entry with a name, an address and a port.
std::optional<ServerEntry> parseEntry(const Table<std::string>& fields) {
    const std::string name = text::trim(fields.valueOr(NAME));
    const std::string address = text::trim(fields.valueOr(ADDRESS));
    const auto port = parseInRange(fields.valueOr(PORT), 1, INT16_MAX);
    if (name.empty() || address.empty() || !port)
        return std::nullopt;
    // A bad language turns into 0 here and no longer shows in the entry, which is why
    // parseStrictly tests that field again.
    return ServerEntry{name, address, *port, parseLanguage(fields.valueOr(LANGUAGE)).value_or(0)};
}

// All or nothing. "A:host:1000:1,0,-1" splits into three elements, so count is 1: one server, then
// language 0 and priority -1, which is RANDOM_SERVER.
std::optional<ParsedList> parseStrictly(std::string_view list) {
    if (text::length(list) > MAX_LIST_LENGTH)
        return std::nullopt;
    const Table<std::string> elements = text::split(list, ",");
    const int count = elements.size() - TRAILING_ELEMENTS;
    // Also keeps the two indices below from going negative when the text has a single element.
    if (count < 1)
        return std::nullopt;
    const auto language = parseLanguage(elements[count]);
    const auto priority = parseInRange(elements[count + 1], INT8_MIN, INT8_MAX);
    if (!language || !priority)
        return std::nullopt;

    ParsedList parsed{{}, *language, *priority};
    for (int i = 0; i < count; ++i) {
        const Table<std::string> fields = text::split(elements[i], ":");
        const auto entry = parseEntry(fields);
        if (!entry || !text::isOneWord(entry->address) || !parseLanguage(fields.valueOr(LANGUAGE)))
            return std::nullopt;
        parsed.servers.push_back(*entry);
    }
    return parsed;
}

/// Skips whatever is no entry.
Table<ServerEntry> parseLeniently(std::string_view list) {
    Table<ServerEntry> servers;
    // Semicolons separate entries too. The trailing language and priority need no special case:
    // they have no address or port, so parseEntry refuses them.
    for (const std::string& piece : text::split(text::replace(list, ";", ","), ",")) {
        if (const auto entry = parseEntry(text::split(piece, ":")))
            servers.push_back(*entry);
    }
    return servers;
}

} // namespace

ServerList& ServerList::gI() {
    return perClient<ServerList>();
}

ServerList::ServerList()
    : linkDefault(ServerConfig::USE_LOCAL_SERVER ? ServerConfig::LOCAL_SERVER_LIST : BuildSettings::SERVER_LIST) {}

bool ServerList::hasStoredChoice() {
    return Rms::loadRMSInt(CHOICE_RECORD) != -1;
}

bool ServerList::IsValidServerList(std::string_view text) {
    return parseStrictly(text).has_value();
}

// With a local server configured, only the local list is fresh. Otherwise a single mark anywhere
// condemns the whole text, so one entry on port 14445 is enough.
bool ServerList::IsStaleCachedServerList(std::string_view list) {
    const bool isLocalList = text::equalsIgnoreCase(text::trim(list), ServerConfig::LOCAL_SERVER_LIST);
    if (ServerConfig::USE_LOCAL_SERVER)
        return !isLocalList;
    return list.empty() || isLocalList ||
           std::any_of(std::begin(LOCAL_MARKS), std::end(LOCAL_MARKS),
                       [&](std::string_view mark) { return text::contains(list, mark); });
}

// Resets the fallback bookkeeping, so a new list can offer its fallbacks again. The range of 1
// admits entry 0 alone; LoadIP widens it afterwards, so it must do so after this call.
void ServerList::fill(Table<ServerEntry> entries, int language, int priority) {
    servers = std::move(entries);
    serverPriority = priority;
    hasConnected.clear();
    fallbackRange = 1;
    mResources::loadLanguague(language);
}

bool ServerList::load(std::string_view text) {
    auto parsed = parseStrictly(text);
    if (parsed)
        fill(std::move(parsed->servers), parsed->language, parsed->priority);
    // Moving the table out leaves the optional engaged, so this still reports the parse result.
    return parsed.has_value();
}

void ServerList::loadDefaultUnchecked() {
    const Table<std::string> elements = text::split(linkDefault, ",");
    const auto language = text::parseInt(elements.valueOr(elements.size() - TRAILING_ELEMENTS));
    // The priority is passed back unchanged, since only the language is read from the trailing
    // elements.
    fill(parseLeniently(linkDefault), language.value_or(mResources::VIETNAM), serverPriority);
}

void ServerList::GetServerList(std::string_view text) {
    if (!load(text))
        return;
    // Caches linkDefault, not the argument.
    SaveIP();
    SplashScr::loadIP();
}

void ServerList::SaveIP() const {
    Rms::saveRMSString(CACHE_RECORD, EncodeStringToByteArrayString(linkDefault, BuildSettings::SERVER_LIST_KEY));
}

void ServerList::LoadIP() {
    const std::string cached =
        DecodeByteArrayString(Rms::loadRMSString(CACHE_RECORD).value_or(""), BuildSettings::SERVER_LIST_KEY);
    Table<ServerEntry> entries = IsStaleCachedServerList(cached) ? Table<ServerEntry>{} : parseLeniently(cached);
    // Covers both a stale cache and one without a readable entry.
    if (entries.empty()) {
        GetServerList(linkDefault);
        return;
    }
    // The lenient parser yields no language or priority, so fixed values stand in for those in the
    // cached text.
    fill(std::move(entries), mResources::VIETNAM, 0);
    fallbackRange = servers.size();
    SplashScr::loadIP();
}

std::string ServerList::selectedName() const {
    return servers.valueOr(ipSelect).name;
}

// With server languages 0, 0, 1, 1, 1 and interface language 1, groupStart becomes 2 and groupSize
// 3, so the draw starts at index 2. Without a matching server the result is 0.
int ServerList::firstChoice() const {
    if (serverPriority != RANDOM_SERVER)
        return serverPriority;
    // A list is ordered by language group.
    int groupStart = 0;
    int groupSize = 0;
    for (const ServerEntry& server : servers) {
        groupStart += server.language < mResources::language();
        groupSize += server.language == mResources::language();
    }
    return groupSize == 0 ? 0 : groupStart + Res::random(0, groupSize);
}

void ServerList::selectStored() {
    int index = Rms::loadRMSInt(CHOICE_RECORD);
    if (index == -1 || index >= servers.size())
        index = firstChoice();
    // The priority comes from the list's text and may lie outside the table: 7 in a list of three
    // ends up as 0. The table must not be empty, because select indexes it directly.
    select(servers.has(index) ? index : 0);
}

void ServerList::select(int index) {
    const ServerEntry& server = servers[index];
    ipSelect = index;
    // Stored even when firstChoice drew the entry at random, so later starts keep that server.
    Rms::saveRMSInt(CHOICE_RECORD, index);

    auto& midlet = GameMidlet::gI();
    midlet.IP = server.address;
    midlet.PORT = server.port;
    midlet.LANGUAGE = server.language;
    LoginScr::shared().serverName = server.name;
    mResources::loadLanguague(server.language);
}

// Marks an index before handing it out. With a range of 1 the calls give 0, then nothing; with
// three or more cached entries they give 0, 2, then nothing.
std::optional<int> ServerList::takeUntriedFallback() {
    for (const int index : FALLBACK_ENTRIES) {
        if (index < fallbackRange && !hasConnected.contains(index)) {
            hasConnected.push_back(index);
            return index;
        }
    }
    return std::nullopt;
}

} // namespace kav
