/*
 * Keeps, per client, the few texts that are settled at run time: race and hair style names, which
 * follow the client type, and the password help, which contains the server list's link.
 * loadLanguague sets them together; the getters read what it left.
 */
#include "client/ui/mResources.h"

#include "client/frame/GameCanvas.h"
#include "client/login/ServerListScreen.h"
#include "client/platform/Client.h"
#include "client/platform/Text.h"
#include "client/platform/mSystem.h"

namespace kav::mResources {

namespace {

struct Names {
    Texts<3> races;
    FixedTable<Texts<3>, 3> hairStyles;
};

constexpr Names USUAL_NAMES{
    {"Trái đất", "Vorna", "Keldo"},
    {{{"Bramo", "Pasko", "Nessik"}, {"Bessam", "Kovrin", "Olmo"}, {"Teruk", "Suvak", "Deverin"}}},
};
constexpr Names STORE_NAMES{
    {"Rồng đất", "Rồng xanh", "Rồng đỏ"},
    {{{"Ivrel", "Jassa", "Lomet"}, {"Garel", "Fiduro", "Tovri"}, {"Lurmo", "Hespo", "Lunder"}}},
};

struct LoadedTexts {
    int language = VIETNAM;
    // Lets the name getters work before loadLanguague has run; the password help is still empty
    // then.
    const Names* names = &USUAL_NAMES;
    std::string goToWebForPassword;
};

} // namespace

void loadLanguague(int newLanguage) {
    auto& loaded = perClient<LoadedTexts>();
    loaded.language = newLanguage;
    // The client type alone picks the names; the language number is only stored for language() to
    // return.
    loaded.names = mSystem::gI().clientType == mSystem::GOOGLE_PLAY ? &STORE_NAMES : &USUAL_NAMES;
    loaded.goToWebForPassword =
        text::concat("Để lấy lại mật khẩu, hãy liên hệ quản trị viên (", ServerListScreen::linkweb, ")");
    GameCanvas::gI().isLoadRes = true;
}

int language() {
    return perClient<LoadedTexts>().language;
}

const std::string& goToWebForPassword() {
    return perClient<LoadedTexts>().goToWebForPassword;
}

const Texts<3>& MENUGENDER() {
    return perClient<LoadedTexts>().names->races;
}

const FixedTable<Texts<3>, 3>& hairStyleName() {
    return perClient<LoadedTexts>().names->hairStyles;
}

} // namespace kav::mResources
