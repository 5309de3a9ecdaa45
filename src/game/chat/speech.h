#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/registry.h"

namespace nightfolio {

class Game;

/// A speaker's picture, for the speech scene. Over a location, the pictures are the scene's own.
struct SpeechCharacter {
    std::string name;
    std::string imageFile;
    platform::Box box{320, 180, 200, 300};
};

struct SpeechLine {
    /// The speaker's portrait.
    std::string character;
    std::string text;
    /// Runs when the speech moves on to this line, so never for the first.
    std::function<void()> onActivated;
};

/// A fixed exchange of lines. A script under src/speech derives from it and registers itself:
///
///     const RegisterSpeech<PoliceArrive> registered{"speech.ray_police_office"};
class Speech {
public:
    explicit Speech(Game& game) : game(game) {}
    virtual ~Speech() = default;

    std::vector<SpeechCharacter> characters;
    std::vector<SpeechLine> lines;
    /// Only the speech scene shows it.
    std::string backgroundFile;

    /// Once for each load: sets the characters and the lines.
    virtual void speechCreated() = 0;
    virtual void speechInitiated() {}
    virtual void speechComplete() {}

    void rewind() { _currentLineId.reset(); }
    /// Null after the last line, when `speechComplete` has run.
    const SpeechLine* nextLine();

protected:
    Game& game;

private:
    std::optional<size_t> _currentLineId;
};

using SpeechScripts = platform::Registry<std::unique_ptr<Speech> (*)(Game&)>;

template <class Script>
struct RegisterSpeech : SpeechScripts::Add {
    explicit RegisterSpeech(const std::string& module)
        : Add(module, [](Game& game) -> std::unique_ptr<Speech> { return std::make_unique<Script>(game); }) {}
};

}
