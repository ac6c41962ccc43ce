#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine {

class Log;
class AudioSource;

/// A WAV or OGG file, decoded when it is first heard.
class AudioClip {
public:
    /// Null when the file is missing or of another kind.
    static std::shared_ptr<AudioClip> open(std::string path);

    explicit AudioClip(std::string path) : path_(std::move(path)) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& path() const { return path_; }

private:
    friend class Audio;

    std::string path_;
    Mix_Chunk* samples_ = nullptr;
    bool decoded_ = false;
};

/// The sound card. Without one everything behaves the same, in silence.
class Audio {
public:
    Audio(Log& log, bool useSoundCard);
    ~Audio();
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    /// Told of each clip that an unmuted source starts.
    std::function<void(const AudioClip&, float volume, bool loops)> onPlay;

private:
    friend class AudioSource;

    struct Channel {
        const AudioSource* source = nullptr;
        std::shared_ptr<AudioClip> clip;
        float volume = 0;
    };

    void start(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volume, bool loops);
    void stop(const AudioSource& source);
    void applyMute(const AudioSource& source);

    Log& log_;
    /// Empty without a sound card.
    std::vector<Channel> channels_;
};

/// Plays any number of clips once, and one in a loop. Volumes run from 0 to 1, and a null clip plays nothing.
class AudioSource {
public:
    explicit AudioSource(Audio& audio) : audio_(audio) {}
    ~AudioSource() { stop(); }
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void playOnce(const std::shared_ptr<AudioClip>& clip, float volume);
    /// Stops what the source was playing.
    void playLoop(const std::shared_ptr<AudioClip>& clip, float volume);
    void stop();
    bool isLooping() const { return looping_; }

    /// A muted source keeps its place in what it plays, and skips the clips it is asked to play once.
    void setMuted(bool muted);
    bool isMuted() const { return muted_; }

private:
    Audio& audio_;
    bool looping_ = false;
    bool muted_ = false;
};

} // namespace engine
