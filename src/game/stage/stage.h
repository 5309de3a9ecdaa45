#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/sound.h"

namespace platform {
class AudioMixer;
}

namespace nightfolio {

using platform::Channel;
using platform::FadeOptions;
using platform::loopForever;
using platform::PlayOptions;
using platform::Sound;

/// The game's layer over the mixer: music, ambience, the clips that every scene shares, and the mute setting.
class Stage {
public:
    static constexpr int BackgroundMusicChannel = 1;
    static constexpr int AmbienceMusicChannel = 3;
    static constexpr double musicFadeTime = 2000;

    Stage(platform::AudioMixer& mixer, std::function<bool()> isMuted);

    /// Reserves the first three channels and loads the common clips.
    void initialize();

    Sound loadSound(const std::string& path);
    Sound loadStream(const std::string& path);
    /// Returns an empty handle, to clear a field with. A sound that is playing is not cut off, unless it is an
    /// endless loop other than the music or the ambience.
    Sound dispose(Sound sound);

    /// The channel, or nothing when the game is muted or the sound is missing.
    Channel play(Sound sound, PlayOptions options = {});
    /// For one-off sounds: the clip is loaded on first use and kept.
    Channel play(const std::string& path, PlayOptions options = {});
    Channel playSuccessSound(PlayOptions options = {});
    /// For a scene about to be solved: the success clip is there even if it was freed.
    void loadSuccessSound();
    Channel playFootsteps(PlayOptions options = {});
    /// Returns no channel, to clear a field with. An unreserved channel goes back to full volume by itself.
    Channel stop(Channel channel);
    void fade(const FadeOptions& options);
    void setChannelVolume(Channel channel, float volume);
    bool isChannelPlaying(Channel channel) const;
    Channel findFreeChannel() const;

    /// Music that is already playing from this path plays on.
    void setBackgroundMusic(const std::string& path, double time = musicFadeTime);
    /// Starts from the beginning unless this very handle is playing.
    void setBackgroundMusic(Sound stream, double time = musicFadeTime);
    /// With a time, even 0, the channel is left silent, so that the next music fades in.
    void stopBackgroundMusic(std::optional<double> time = std::nullopt);
    /// Chooses the music for a scene, named with its "scene." prefix.
    void playGameMusic(std::string_view sceneName, double time = musicFadeTime);

    /// Loops the sound in place of any other ambience. Asking again for the file that is playing changes nothing.
    void playAmbience(Sound sound);
    void playAmbience(const std::string& path);
    /// Also gives the ambience channel back its full volume.
    void clearAmbience();
    void stopAll();

    Sound footstepsSound;
    Sound successSound;
    Sound doorUnlockSound;
    Sound doorLockedSound;
    Sound doorSound;
    Sound doorLongSound;
    Sound carPassSound;
    Sound itemSelectSound;
    Sound suspenseSound;
    Sound errorSound;
    Sound beepSound;
    Sound skullLaughSound;
    Sound phoneCloseSound;

private:
    Sound kept(const std::string& path);

    platform::AudioMixer& _mixer;
    std::function<bool()> _isMuted;
    std::map<std::string, Sound> _kept;
    Sound _backgroundMusicHandle;
    std::string _backgroundMusicFile;  ///< Empty when the caller brought a stream of its own.
};

}
