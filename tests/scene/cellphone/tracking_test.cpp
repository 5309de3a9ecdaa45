/*
 * Plays the phone's snake game and the tracking sequence it leads to, and checks the pictures,
 * texts, colours and events that come of it. A test gets to its starting point by feeding the
 * snake, by entering a scene or by cutTo, then moves time on with player.wait and looks at what
 * the driver shows. Tests that check timing go through cutTo, since they count from the scene's
 * entry. Story stages that a test skips are set with finishLevel and events.trigger.
 */
#include "scene/cellphone/phone_fixture.h"

namespace nightfolio {
namespace {

using namespace walkthrough;

class Tracking : public WithPhone {
protected:
    /// Enough for the hidden order to come round if it can.
    static constexpr int manyFruits = 16;

    bool has(const std::string& event) const { return game().events.isTriggered(event); }

    /// At once, so that what it does on entry starts now.
    void cutTo(const std::string& scene) {
        game().flow.gotoGameScene(scene, Effect::none);
        // gotoGameScene only asks for the change, so time has to run until the player is in the
        // scene; after 1000 ms the wait gives up.
        player.waitUntil([&] { return player.isIn(scene); }, scene, 1000);
    }
    // Gives bare file names in the driver's order, so a path ending in "/flashes/zorev.jpg"
    // becomes "zorev.jpg". Comparing the whole list also proves that no second flashback is on
    // screen.
    std::vector<std::string> flashbacksShown() const {
        std::vector<std::string> shown;
        for (const auto& [path, box] : driver.pictures())
            if (path.find("/flashes/") != path.npos) shown.push_back(path.substr(path.rfind('/') + 1));
        return shown;
    }
    Color middleColour() {
        const platform::Bitmap frame = driver.capture();
        return frame.at(frame.width / 2, frame.height / 2);
    }
};

TEST_F(Tracking, TheSnakeLeadsToTheSourceAndTheSequenceRunsToItsEnd) {
    // The snake leads into the story only after this level; without it the fruits leave the player
    // in "cellphone.snake", as a later test shows.
    game().innergame.finishLevel("conference");
    feedSnake(player, manyFruits);
    ASSERT_EQ(player.scene(), "cellphone.source");

    std::vector<std::string> flashbacks;
    // Looks at the screen before every move and notes each file the first time it is seen, so a
    // picture that stays for several moves is listed once and the list keeps the order of
    // appearance.
    player.beforeEachMove = [&] {
        for (const auto& [path, box] : driver.pictures()) {
            const std::string file = path.substr(path.rfind('/') + 1);
            if (path.find("/flashes/") != path.npos && std::ranges::count(flashbacks, file) == 0)
                flashbacks.push_back(file);
        }
    };
    playTrackingSequence(player);

    // The whole list is compared, so an extra event, a repeated one or a changed order fails as
    // well.
    EXPECT_EQ(game().record().events,
              (std::vector<std::string>{"snake.sourceDone", "source.activating", "source.phones", "source.tracking",
                                        "source.tracking_map", "source.done"}));
    EXPECT_EQ(flashbacks,
              (std::vector<std::string>{"zorev.jpg", "razadu1.jpg", "razadu2.jpg", "note.jpg", "are_you_ready.jpg",
                                        "complete_the_code.jpg", "crime_scene.jpg", "screen1.jpg", "screen2.jpg"}));
    EXPECT_EQ(driver.missing(), std::set<std::string>{});
}

TEST_F(Tracking, TheMapsTitleBlinksNineTimesBeforeTheCrossHairSetsOut) {
    struct Moment {
        double at;
        bool title;
        bool bar;
        bool marker;
    };
    cutTo("cellphone.source_map");
    double waited = 0;
    // The cross-hair takes 828 ms to the first place, from 3600 ms.
    for (const auto& [at, title, bar, marker] : {
             // The samples fall within 400 ms phases that start with the title shown: 200 is in
             // the first, 600 in the second (hidden), 3400 in the ninth (shown). Nine phases end
             // at 3600, when title and bar go. The marker is due at 3600 + 828 = 4428, between the
             // last two samples.
             Moment{200, true, true, false},
             {600, false, true, false},
             {1000, true, true, false},
             {3000, false, true, false},
             {3400, true, true, false},
             {3700, false, false, false},
             {4380, false, false, false},
             {4480, false, false, true},
         }) {
        // The times in the table count from entry, so only the difference is waited: 400 ms from
        // 200 to 600.
        player.wait(at - waited);
        waited = at;
        SCOPED_TRACE(at);
        EXPECT_EQ(player.findText("Tracking: Last 5 months").has_value(), title);
        EXPECT_EQ(player.findPicture("map/top_bar.png").has_value(), bar);
        EXPECT_EQ(player.findPicture("icons/house.png").has_value(), marker);
    }
}

TEST_F(Tracking, AFlashbackCutsInAtTheWhitestAndTheFlashSwallowsTaps) {
    cutTo("cellphone.source_flashes");
    player.wait(1000);
    ASSERT_EQ(flashbacksShown(), std::vector<std::string>{"zorev.jpg"});
    const Color settled = middleColour();

    const Point middle{285, 180};
    player.tap(middle);
    player.wait(150);
    // Falls 150 ms after the first tap, inside the flash, and must not skip a picture.
    player.tap(middle);
    player.wait(250);
    EXPECT_EQ(flashbacksShown(), std::vector<std::string>{"razadu1.jpg"});
    // Taken 400 ms after the first tap and compared with the colour at 1000 ms, when the same
    // picture must look no different.
    const Color cutIn = middleColour();
    player.tap(middle);
    player.wait(600);
    EXPECT_EQ(flashbacksShown(), std::vector<std::string>{"razadu1.jpg"}) << "a tap during the flash moved on";
    EXPECT_EQ(cutIn, middleColour()) << "the picture came through the white";
    // Shows that the middle does change from one picture to the next; otherwise the equal colours
    // above would prove nothing.
    EXPECT_NE(settled, cutIn);
    player.tap(middle);
    player.wait(1000);
    EXPECT_EQ(flashbacksShown(), std::vector<std::string>{"razadu2.jpg"});
}

TEST_F(Tracking, TheSnakeIsOnlyAGameBeforeAndAfterTheStoryWindow) {
    feedSnake(player, 21);
    EXPECT_EQ(player.scene(), "cellphone.snake");
    player.wait(1000);
    EXPECT_EQ(game().record().achievements.size(), 1U);

    putPhoneAway(player);
    game().innergame.finishLevel("conference");
    // Puts the story past its end, so that even with the level finished the fruits must not start
    // the sequence again.
    game().events.trigger("source.done");
    feedSnake(player, manyFruits);
    EXPECT_FALSE(has("snake.sourceDone"));
}

TEST_F(Tracking, ACrashedSnakeShowsTheWayBackAndStartsAgainAtATap) {
    openApp(player, "snake");
    EXPECT_FALSE(player.findPicture("back_icon.png"));
    // Nobody steers, so the snake runs into something within this time and its remains are gone
    // too.
    player.wait(4200);
    EXPECT_TRUE(player.findPicture("back_icon.png"));
    EXPECT_FALSE(player.findPicture("snake/body.png") || player.findPicture("snake/blast1.png"));

    player.tap({200, 100});
    EXPECT_TRUE(player.findPicture("snake/head.png"));
    EXPECT_FALSE(player.findPicture("back_icon.png"));
}

TEST_F(Tracking, ResumesFromEveryScreenWithoutReplayingAFinishedProcess) {
    enter("cellphone.source");
    player.watchUntilIn("cellphone.source_voice");
    restartAndContinue();
    EXPECT_TRUE(player.findText("Invading Mobile Devices"));

    // The voice screen comes up twice. Waiting for the map first makes the next wait mean the
    // second visit, after which a restart shows the map and not "Invading Mobile Devices".
    player.watchUntilIn("cellphone.source_map");
    player.watchUntilIn("cellphone.source_voice");
    restartAndContinue();
    EXPECT_TRUE(player.findPicture("map/top_bar.png"));

    player.watchUntilIn("cellphone.source_identity");
    restartAndContinue();
    EXPECT_TRUE(player.findText("George Divavo"));

    // Taps every 100 ms to hit the typing as well as the flashes, and gives up after 200 taps.
    for (int taps = 0; taps < 200 && !player.findPicture("screen2.jpg"); ++taps) {
        player.tap({285, 180});
        player.wait(100);
    }
    EXPECT_FALSE(has("source.done")) << "a tap during the typing ended it";
    restartAndContinue();
    player.wait(700);
    // The flashbacks are not resumed halfway: a restart at the last picture begins them again from
    // the first.
    EXPECT_TRUE(player.findPicture("flashes/zorev.jpg"));
    playTrackingSequence(player);
    EXPECT_TRUE(has("source.done"));
}

}
}
