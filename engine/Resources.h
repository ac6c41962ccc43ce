#pragma once

#include "engine/Bytes.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AudioClip;
class Font;
class Graphics;
class Log;
class Texture;

/// The files shipped beside the program, by names such as "res/x2/mainImage/star". No name leaves the folder.
/// Whoever loads the same name shares one object. A damaged file is logged and reads as absent.
class Resources {
public:
    Resources(std::string folder, Graphics& graphics, Log& log);
    ~Resources();

    /// The file of exactly that name.
    std::optional<Bytes> readFile(std::string_view name) const;

    // These add the file's ending, and give null for what is absent.
    std::shared_ptr<Texture> texture(std::string_view name);
    std::shared_ptr<AudioClip> clip(std::string_view name);
    /// Lives as long as the engine.
    Font* font(std::string_view name, int pixelSize);

    /// Forgets the textures and clips that nobody holds any more.
    void unloadUnused();

    /// Told of each picture that was asked for in vain.
    std::function<void(std::string_view name)> onMissingTexture;

private:
    std::optional<std::string> pathOf(std::string_view name) const;
    std::shared_ptr<const Bytes> fontFile(const std::string& name);

    std::string folder_;
    Graphics& graphics_;
    Log& log_;
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> textures_;
    std::map<std::string, std::weak_ptr<AudioClip>, std::less<>> clips_;
    std::map<std::string, std::shared_ptr<const Bytes>> fontFiles_;
    std::map<std::pair<std::string, int>, std::unique_ptr<Font>> fonts_;
};

} // namespace engine
