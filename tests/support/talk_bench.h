#pragma once

#include <gmock/gmock.h>

#include "game/chat/chat.h"
#include "game/dialog/dialog_overlay.h"
#include "game/ui/scene.h"
#include "platform/platform.h"
#include "walkthrough/player.h"

namespace nightfolio {

/// The whole game on the narrowest screen, with an empty room standing in for every place.
class TalkBench : public testing::Test {
protected:
    class Room final : public Scene {
    public:
        Room(Game& game, std::vector<std::string>& log) : Scene(game), _log(log) {}

        void triggerEvent(const SceneEvent& event) override {
            _log.push_back((event.type == SceneEvent::Type::dialogNoQueries ? "noqueries " : "dismissed ") +
                           event.name);
        }

    private:
        void onCreate() override {
            addRegion(game.device.screen, [this] { _log.emplace_back("touched"); });
        }
        void onEnter() override { _log.emplace_back("entered"); }

        std::vector<std::string>& _log;
    };

    static constexpr const char* home = "game.office.front";

    TalkBench() { enterRoom(); }

    Game& game() { return driver.game(); }
    Scene* room() { return static_cast<Scene*>(driver.platform().scenes.currentScene()); }
    void open(const std::string& name, bool autoReturn = false) {
        game().dialog.show({.scene = room(), .name = name, .autoReturn = autoReturn});
    }
    void restart() {
        driver.restart();
        enterRoom();
    }

    Driver driver{{.pixelWidth = 480, .pixelHeight = 320}};
    walkthrough::Player player{driver};
    /// What has reached the room.
    std::vector<std::string> log;

private:
    void enterRoom() {
        driver.platform().scenes.setFactory([this](const std::string& name) -> std::unique_ptr<platform::Scene> {
            const auto* real = Scenes::find(name);
            if (real && !real->isResumable) return real->make(game());
            return std::make_unique<Room>(game(), log);
        });
        driver.gotoScene(home);
        log.clear();
    }
};

}
