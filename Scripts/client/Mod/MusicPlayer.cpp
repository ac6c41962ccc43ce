/*
 * Loops one song in place of the game's background music, and keeps a counted set of sound files
 * among the client's records. A file is stored under music_ plus the name it comes with, and the
 * count is saved only when the download ends. Loading then reads that count back and opens
 * music_0.ogg, music_1.ogg and so on, one for each step of a task.
 */
#include "client/Mod/MusicPlayer.h"

#include "client/Mod/ModFunc.h"
#include "client/Mod/Play.h"
#include "client/frame/Main.h"
#include "client/platform/Client.h"
#include "client/platform/Rms.h"
#include "client/platform/Sound.h"
#include "client/platform/Text.h"
#include "engine/Engine.h"

namespace kav {
namespace {

constexpr std::string_view SONG = "res/music/NhacHay";
constexpr std::string_view COUNT_RECORD = "musicSize";
constexpr float VOLUME = 0.5F;
constexpr int MAX_STORED_FILES = 50;

} // namespace

MusicPlayer& MusicPlayer::gI() {
    return perClient<MusicPlayer>();
}

MusicPlayer::MusicPlayer() : modAudioSource(Client::current().engine().audio()) {}

void MusicPlayer::ToggleModMusic() {
    bool& isPlaying = ModFunc::GI().isPlayingMusic;
    if (isPlaying) {
        modAudioSource.stop();
        isPlaying = false;
        return Play::notify("Đã tắt nhạc");
    }
    // The song is looked up before the background loop is stopped, so that a missing file leaves
    // the game's own music playing.
    const auto song = Client::current().engine().resources().clip(SONG);
    if (!song)
        return Play::notify("Không tìm thấy file bài hát!");
    Sound::stopSoundBGLoop();
    modAudioSource.playLoop(song, VOLUME);
    isPlaying = true;
    Play::notify("Đã bật nhạc: Nhạc Hay");
}

void MusicPlayer::InitMusic() {
    musics.clear();
    // A stored count of 80 becomes 50 and one of -1 becomes 0, which bounds the task below.
    musicCount = std::clamp(Rms::loadRMSInt(COUNT_RECORD), 0, MAX_STORED_FILES);
    nextFile_ = 0;
    // The task keeps its own copy of the count, because storeFile raises musicCount while files
    // arrive. It answers true as long as files are left.
    Main::startTask([this, count = musicCount] {
        if (nextFile_ < count)
            LoadFile(nextFile_++);
        return nextFile_ < count;
    });
}

void MusicPlayer::LoadFile(int number) {
    auto& log = Client::current().engine().log();
    const std::string record = text::concat("music_", number, ".ogg");
    const std::string path = Rms::GetiPhoneDocumentsPath() + "/" + record;
    if (!Rms::exists(record))
        log.info("File does not exist: " + path);
    else if (auto clip = engine::AudioClip::open(path))
        musics.push_back(std::move(clip));
    else
        log.error("Not a sound file: " + path);
}

void MusicPlayer::storeFile(std::string_view name, ByteView content) {
    ++musicCount;
    Rms::trySaveRMS(text::concat("music_", name), content);
}

void MusicPlayer::onDownloadEnded() {
    Rms::saveRMSInt(COUNT_RECORD, musicCount);
    InitMusic();
}

} // namespace kav
