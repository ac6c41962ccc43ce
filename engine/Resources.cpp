/*
 * Finds files by name under one folder and loads them as textures, clips and fonts, through maps
 * that let later calls share an earlier result. Textures and clips are held weakly, so they live
 * as long as their users and are loaded again if asked for after that. Fonts and their file bytes
 * are owned here and stay until the object is destroyed.
 */
#include "engine/Resources.h"

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Font.h"
#include "engine/Graphics.h"
#include "engine/Log.h"

namespace engine {

Resources::Resources(std::string folder, Graphics& graphics, Log& log)
    : folder_(std::move(folder)), graphics_(graphics), log_(log) {}

// Defined here because destroying the `Font` pointers needs the complete type, which the header
// only forward-declares.
Resources::~Resources() = default;

std::optional<std::string> Resources::pathOf(std::string_view name) const {
    const std::string rooted = (name.starts_with('/') ? "" : "/") + std::string(name);
    // The slash put in front makes "../x" match here just as "a/../x" does. A null character would
    // cut the path short in a C call.
    if (rooted.find("/../") != std::string::npos || rooted.find('\0') != std::string::npos)
        return std::nullopt;
    return folder_ + rooted;
}

std::optional<Bytes> Resources::readFile(std::string_view name) const {
    const auto path = pathOf(name);
    return path ? files::read(*path) : std::nullopt;
}

std::shared_ptr<Texture> Resources::texture(std::string_view name) {
    if (const auto known = textures_.find(name); known != textures_.end() && !known->second.expired())
        return known->second.lock();
    for (const char* ending : {".png", ".jpg"}) {
        const std::string fileName = std::string(name) + ending;
        const auto file = readFile(fileName);
        if (!file)
            continue;
        if (auto pixels = Bitmap::decode(*file)) {
            auto loaded = graphics_.makeTexture(std::move(*pixels));
            textures_.insert_or_assign(std::string(name), loaded);
            return loaded;
        }
        log_.error("damaged picture: " + fileName);
    }
    // Reached for damaged pictures too. The failure is not remembered, so the next call looks for
    // the files again.
    if (onMissingTexture)
        onMissingTexture(name);
    return nullptr;
}

std::shared_ptr<AudioClip> Resources::clip(std::string_view name) {
    if (const auto known = clips_.find(name); known != clips_.end() && !known->second.expired())
        return known->second.lock();
    for (const char* ending : {".wav", ".ogg"}) {
        const auto path = pathOf(std::string(name) + ending);
        if (!path || !files::exists(*path))
            continue;
        if (auto loaded = AudioClip::open(*path)) {
            clips_.insert_or_assign(std::string(name), loaded);
            return loaded;
        }
        log_.error("damaged sound: " + std::string(name) + ending);
    }
    return nullptr;
}

Font* Resources::font(std::string_view name, int pixelSize) {
    // A font that failed keeps its null entry, so the same name and size are neither tried nor
    // logged again.
    const auto [entry, isNew] = fonts_.try_emplace({std::string(name), pixelSize});
    if (const auto file = isNew ? fontFile(std::string(name)) : nullptr) {
        entry->second = Font::open(graphics_, file, pixelSize);
        if (!entry->second)
            log_.error("damaged font: " + std::string(name));
    }
    return entry->second.get();
}

std::shared_ptr<const Bytes> Resources::fontFile(const std::string& name) {
    std::shared_ptr<const Bytes>& kept = fontFiles_[name];
    for (const char* ending : {".ttf", ".otf"}) {
        // Once the .ttf is read, the .otf is not looked for. All sizes of a font share these
        // bytes.
        if (auto file = kept ? std::nullopt : readFile(name + ending))
            kept = std::make_shared<const Bytes>(std::move(*file));
    }
    return kept;
}

void Resources::unloadUnused() {
    const auto isUnused = [](const auto& entry) { return entry.second.expired(); };
    std::erase_if(textures_, isUnused);
    std::erase_if(clips_, isUnused);
}

} // namespace engine
