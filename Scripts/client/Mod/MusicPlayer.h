#pragma once

#include "client/platform/Table.h"
#include "client/platform/Types.h"
#include "engine/Audio.h"

#include <memory>
#include <string_view>

namespace kav {

/// The automation's own song, and the music files that a server leaves with the client.
class MusicPlayer {
public:
    static MusicPlayer& gI();
    MusicPlayer();

    void ToggleModMusic();
    void UpdateTabAudioState(bool isActiveTab) { modAudioSource.setMuted(!isActiveTab); }

    /// Opens the stored files, one a frame. Nothing plays them.
    void InitMusic();
    void storeFile(std::string_view name, ByteView content);
    void onDownloadEnded();

private:
    void LoadFile(int number);

    engine::AudioSource modAudioSource;
    Table<std::shared_ptr<engine::AudioClip>> musics;
    int musicCount = 0;
    int nextFile_ = 0;
};

} // namespace kav
