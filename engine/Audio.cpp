/*
 * Plays clips through SDL_mixer on behalf of sources that can each be stopped or muted alone. A
 * source passes its requests to Audio, which looks for a free mixer channel and notes in a table
 * which source and clip occupy it. Stopping and muting find the source's channels in that table by
 * its address. Without an open device the table is empty, and no clip reaches the mixer.
 */
#include "engine/Audio.h"

#include "engine/Log.h"
#include "engine/Sdl.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;
constexpr int CHANNEL_COUNT = 32;

// A volume of 0.5 gives 64 of the mixer's 128 steps, and 1.5 counts as 1.
int mixerVolume(float volume, bool muted) {
    return muted ? 0 : static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::open(std::string path) {
    const std::unique_ptr<SDL_RWops, sdl::Releaser<SDL_RWclose>> file(SDL_RWFromFile(path.c_str(), "rb"));
    std::string magic(4, '\0');
    if (!file || SDL_RWread(file.get(), magic.data(), magic.size(), 1) != 1 || (magic != "RIFF" && magic != "OggS"))
        return nullptr;
    return std::make_shared<AudioClip>(std::move(path));
}

AudioClip::~AudioClip() {
    if (samples_)
        Mix_FreeChunk(samples_);
}

Audio::Audio(Log& log, bool useSoundCard) : log_(log) {
    if (!useSoundCard)
        return;
    if (Mix_OpenAudio(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES) == 0)
        channels_.resize(static_cast<std::size_t>(Mix_AllocateChannels(CHANNEL_COUNT)));
    else
        log_.warning(std::string("running without sound: ") + SDL_GetError());
}

Audio::~Audio() {
    if (channels_.empty())
        return;
    // Clips that nobody else holds are freed here, while the mixer is still open.
    channels_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::start(const AudioSource& source, const std::shared_ptr<AudioClip>& clip, float volume, bool loops) {
    // Reported before the channels are looked at, so a listener is told of the clip even when
    // there is no device to play it.
    if (onPlay && !source.isMuted())
        onPlay(*clip, volume, loops);
    if (channels_.empty())
        return;
    // The flag is set even when decoding fails, so a bad file is tried and logged once; its null
    // samples end every later start below.
    if (!std::exchange(clip->decoded_, true)) {
        clip->samples_ = Mix_LoadWAV(clip->path().c_str());
        if (!clip->samples_)
            log_.error("cannot decode " + clip->path() + ": " + SDL_GetError());
    }
    // With every channel busy, one more sound would not be missed.
    const int channel = Mix_GroupAvailable(-1);
    if (!clip->samples_ || channel < 0)
        return;
    // The entry shares ownership of the clip, so the samples stay alive while they play even if
    // the caller lets go of them.
    channels_[channel] = {&source, clip, volume};
    Mix_Volume(channel, mixerVolume(volume, source.isMuted()));
    Mix_PlayChannel(channel, clip->samples_, loops ? -1 : 0);
}

void Audio::stop(const AudioSource& source) {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel].source == &source) {
            Mix_HaltChannel(channel);
            channels_[channel] = {};
        }
    }
}

void Audio::applyMute(const AudioSource& source) {
    for (int channel = 0; channel < std::ssize(channels_); ++channel) {
        if (channels_[channel].source == &source)
            Mix_Volume(channel, mixerVolume(channels_[channel].volume, source.isMuted()));
    }
}

void AudioSource::playOnce(const std::shared_ptr<AudioClip>& clip, float volume) {
    if (clip && !muted_)
        audio_.start(*this, clip, volume, false);
}

void AudioSource::playLoop(const std::shared_ptr<AudioClip>& clip, float volume) {
    stop();
    looping_ = clip != nullptr;
    // A muted source still starts its loop, at volume 0, so that unmuting it later makes the loop
    // heard.
    if (clip)
        audio_.start(*this, clip, volume, true);
}

void AudioSource::stop() {
    looping_ = false;
    audio_.stop(*this);
}

void AudioSource::setMuted(bool muted) {
    if (std::exchange(muted_, muted) != muted)
        audio_.applyMute(*this);
}

} // namespace engine
