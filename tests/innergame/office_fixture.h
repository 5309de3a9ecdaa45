#pragma once

#include "platform/platform.h"
#include "support/playing.h"
#include "walkthrough/inner_game.h"

namespace nightfolio {

/// The office level of the inner game, entered at its cover.
class InOfficeLevel : public Playing {
protected:
    using Tile = platform::Tile;

    InOfficeLevel() {
        startAt("chapter1/office/innergame");
        inner.emplace(*player);
    }

    /// Leaves the hero on (13, 11) in his house, with the post delivered.
    void enterHouse() {
        inner->start();
        inner->readDialog();
    }
    void enterWorld() {
        enterHouse();
        inner->talkTo("princessLetter");
        inner->takePortal("PortalHomeExit", "world");
    }
    void reopen(const std::string& level = "office") {
        game().flow.gotoInnerGame(level);
        player->wait(300);
    }
    void leaveAndReturn() {
        player->pressBack();
        reopen();
        inner->start();
    }
    /// As if the app had been killed after its last save.
    void crashAndReturn() {
        game().save();
        const auto file = driver->machine().host().dataDirectory / "documents/game.json";
        const auto saved = Json::decode(*platform::readWholeFile(file));
        driver->restart();
        ASSERT_TRUE(game().platform.documents.writeFileAsJson(*saved, "game.json"));
        ASSERT_TRUE(game().load());
        reopen();
        inner->start();
    }

    innergame::InnerGameManager& manager() {
        return dynamic_cast<innergame::InnerGameManager&>(*game().platform.scenes.currentScene());
    }
    Tile heroTile() const { return inner->hero()->exactTile(); }
    std::string music() { return game().platform.mixer.playingOn(Stage::BackgroundMusicChannel); }
    bool showsButton() const { return player->findPicture("a_button.png").has_value(); }

    std::optional<walkthrough::InnerGamePlayer> inner;
};

}
