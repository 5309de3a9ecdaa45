#pragma once

#include "game/achievements/catalogue.h"
#include "support/playing.h"

namespace nightfolio::walkthrough {

/// The office from the crime scene on, started at one of its spots.
class Investigation : public Playing {
protected:
    void visit(const std::string& spot, const std::string& scene = "") {
        startAt("chapter1/office/" + spot);
        if (scene.empty()) return;
        driver->gotoScene("scene.game.office." + scene);
        player->settle();
    }
    bool hasUnlocked(const std::string& achievement) {
        player->wait(1000);
        return game().record().achievements.contains(achievementIdentifier(achievement));
    }
    void resume() {
        restart();
        player->wait(1500);
    }
};

}
