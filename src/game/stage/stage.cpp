/*
 * Plays the game's sounds through the mixer and decides which music and ambience belong to a
 * scene. Short clips are loaded once and kept by path, while background music is streamed and
 * released when it is replaced or stopped. New sounds and fades pass a mute check first, so a
 * caller must be ready to get no channel back. Music and ambience have a channel each, and what
 * plays there decides whether a request starts anything.
 */
#include "game/stage/stage.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/audio/audio_mixer.h"

namespace nightfolio {
namespace {

constexpr int reservedChannels = 3;
constexpr const char* successFile = "assets/sounds/game/success.mp3";
constexpr double musicFadeOutTime = 200;

// Pairs each Sound member with its file, so that initialize() can fill them in one loop. A new
// common clip needs a row here and a larger array size.
constexpr std::array<std::pair<Sound Stage::*, const char*>, 13> commonClips{{
    {&Stage::footstepsSound, "assets/sounds/game/footsteps.mp3"},
    {&Stage::successSound, successFile},
    {&Stage::doorUnlockSound, "assets/sounds/game/door_unlock.mp3"},
    {&Stage::doorLockedSound, "assets/sounds/game/door_locked.mp3"},
    {&Stage::doorSound, "assets/sounds/game/door_closed.mp3"},
    {&Stage::doorLongSound, "assets/sounds/game/door.mp3"},
    {&Stage::carPassSound, "assets/sounds/game/car_pass.mp3"},
    {&Stage::itemSelectSound, "assets/sounds/game/item_select.mp3"},
    {&Stage::suspenseSound, "assets/sounds/game/scary.mp3"},
    {&Stage::errorSound, "assets/sounds/game/buzzer.mp3"},
    {&Stage::beepSound, "assets/sounds/game/office/beep.mp3"},
    {&Stage::skullLaughSound, "assets/sounds/game/skull_laugh.mp3"},
    {&Stage::phoneCloseSound, "assets/sounds/game/cellphone_close.mp3"},
}};

// The scene is compared as a whole, so it has to be the full name with "scene." in front.
struct SceneMusic {
    std::string_view scene;
    const char* file;  ///< Null for silence.
};

// Played in scenes that have no row in the table below.
constexpr const char* defaultMusic = "assets/music/echoes_of_time.mp3";
constexpr std::array<SceneMusic, 6> sceneMusic{{
    {"scene.game.credits", nullptr},
    {"scene.game.epilogue", nullptr},
    {"scene.game.epilogue_skull", nullptr},
    {"scene.menu", "assets/music/menu_ambient.mp3"},
    {"scene.game.station.lobby", "assets/music/game/office_ambient.mp3"},
    {"scene.game.station.lobby_counter", "assets/music/game/office_ambient.mp3"},
}};

}

Stage::Stage(platform::AudioMixer& mixer, std::function<bool()> isMuted)
    : _mixer(mixer), _isMuted(std::move(isMuted)) {}

void Stage::initialize() {
    _mixer.reserveChannels(reservedChannels);
    for (const auto& [field, path] : commonClips) this->*field = kept(path);
}

Sound Stage::loadSound(const std::string& path) {
    return _mixer.loadSound(path);
}

Sound Stage::loadStream(const std::string& path) {
    return _mixer.loadStream(path);
}

// Returns an empty Sound, so a caller can release and clear a handle in one assignment.
Sound Stage::dispose(Sound sound) {
    _mixer.release(sound);
    return {};
}

Sound Stage::kept(const std::string& path) {
    // Creates an empty entry for a new path; an entry that is still empty is loaded on the next
    // request.
    Sound& sound = _kept[path];
    if (!sound) sound = loadSound(path);
    return sound;
}

Channel Stage::play(Sound sound, PlayOptions options) {
    // Muting is looked at when a sound starts; one that is already playing isn't touched here.
    return _isMuted() ? std::nullopt : _mixer.play(sound, std::move(options));
}

Channel Stage::play(const std::string& path, PlayOptions options) {
    // The clip is loaded and kept even when muting then stops it from being played.
    return play(kept(path), std::move(options));
}

Channel Stage::playSuccessSound(PlayOptions options) {
    return play(successSound, std::move(options));
}

void Stage::loadSuccessSound() {
    // An empty path means that the mixer no longer knows the handle.
    if (successSound && !_mixer.pathOf(successSound).empty()) return;
    // A freed clip's handle is stale: it is read again.
    _kept.erase(successFile);
    successSound = kept(successFile);
}

Channel Stage::playFootsteps(PlayOptions options) {
    return play(footstepsSound, std::move(options));
}

// Returns no channel, so a caller can stop a channel and forget it in one assignment.
Channel Stage::stop(Channel channel) {
    if (channel) _mixer.stop(*channel);
    return std::nullopt;
}

void Stage::fade(const FadeOptions& options) {
    if (!_isMuted()) _mixer.fade(options);
}

void Stage::setChannelVolume(Channel channel, float volume) {
    if (channel) _mixer.setVolume(*channel, volume);
}

bool Stage::isChannelPlaying(Channel channel) const {
    return channel && _mixer.isChannelPlaying(*channel);
}

Channel Stage::findFreeChannel() const {
    return _mixer.findFreeChannel();
}

void Stage::setBackgroundMusic(const std::string& path, double time) {
    // Keeps the music running without a break between scenes that share a file, such as the lobby
    // and its counter.
    if (path == _backgroundMusicFile && isChannelPlaying(BackgroundMusicChannel)) return;
    setBackgroundMusic(loadStream(path), time);
    // Has to come last, because the call above goes through stopBackgroundMusic(), which clears
    // the file name.
    _backgroundMusicFile = path;
}

// A stream passed in directly leaves _backgroundMusicFile empty and so remains the caller's to
// release.
void Stage::setBackgroundMusic(Sound stream, double time) {
    if (stream == _backgroundMusicHandle && isChannelPlaying(BackgroundMusicChannel)) return;
    stopBackgroundMusic();
    play(stream, {.channel = BackgroundMusicChannel, .loops = loopForever});
    fade({.channel = BackgroundMusicChannel, .time = time, .volume = 1});
    _backgroundMusicHandle = stream;
}

// Without a time, or with nothing playing, the channel is stopped at once.
void Stage::stopBackgroundMusic(std::optional<double> time) {
    if (time && isChannelPlaying(BackgroundMusicChannel)) {
        _mixer.fadeOut(BackgroundMusicChannel, *time);
    } else {
        stop(BackgroundMusicChannel);
    }
    // A file name is on record just for streams loaded here by path, and those are the ones
    // released.
    if (!_backgroundMusicFile.empty()) dispose(_backgroundMusicHandle);
    _backgroundMusicHandle = {};
    _backgroundMusicFile.clear();
}

// "scene.menu" gets its own file, "scene.game.credits" has a null one and fades to silence over
// 200, and a scene without a row gets the default. Scenes starting with "scene.innergame" keep
// whatever is playing.
void Stage::playGameMusic(std::string_view sceneName, double time) {
    if (sceneName.starts_with("scene.innergame")) return;
    const auto* special = std::ranges::find(sceneMusic, sceneName, &SceneMusic::scene);
    if (const char* file = special == sceneMusic.end() ? defaultMusic : special->file) {
        setBackgroundMusic(file, time);
    } else {
        stopBackgroundMusic(musicFadeOutTime);
    }
}

void Stage::playAmbience(Sound sound) {
    // Compares files rather than handles, so a fresh handle to the loop that is already playing
    // doesn't restart it.
    if (_mixer.playingOn(AmbienceMusicChannel) == _mixer.pathOf(sound)) return;
    play(sound, {.channel = AmbienceMusicChannel, .loops = loopForever});
}

void Stage::playAmbience(const std::string& path) {
    const Sound stream = loadStream(path);
    playAmbience(stream);
    // This handle is local, so it is given back whether or not the loop was started.
    dispose(stream);
}

void Stage::clearAmbience() {
    stop(AmbienceMusicChannel);
    // A reserved channel keeps its volume, so a loop that was played quietly would quieten the next one too.
    setChannelVolume(AmbienceMusicChannel, 1);
}

void Stage::stopAll() {
    clearAmbience();
    stopBackgroundMusic();
}

}
