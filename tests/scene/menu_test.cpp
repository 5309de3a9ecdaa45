#include "front_end.h"
#include "game/build_settings.h"
#include "game/flow.h"
#include "game/stage/stage.h"

namespace nightfolio {
namespace {

class MainMenu : public FrontEnd {
protected:
    static constexpr const char* savedScene = "scene.game.office.storage_box";

    void saveAGameAndRelaunch() {
        driver.gotoScene(savedScene);
        game().events.trigger("some.progress");
        relaunch();
    }
    bool isMusicPlaying() { return game().stage.isChannelPlaying(Stage::BackgroundMusicChannel); }
    std::optional<std::string> saveFile() { return driver.platform().documents.getFileContents("game.json"); }
};

TEST_F(MainMenu, PlayOpensDayOneWithoutAsking) {
    EXPECT_FALSE(picture("/continue.png"));
    EXPECT_FALSE(picture("/new_game.png"));
    press("/play.png", 4000);
    EXPECT_TRUE(reads("Day 1"));
    driver.wait(7500);
    EXPECT_EQ(driver.scene(), "scene.game.apartment.room");
}

TEST_F(MainMenu, ContinueResumesWhereTheGameWasLeft) {
    saveAGameAndRelaunch();
    EXPECT_FALSE(picture("/play.png"));
    press("/continue.png", 0);
    EXPECT_EQ(driver.scene(), savedScene);
    EXPECT_TRUE(game().events.isTriggered("some.progress"));
}

TEST_F(MainMenu, OnlyYesErasesTheSavedGame) {
    saveAGameAndRelaunch();
    const auto saved = saveFile();
    const Action refusals[] = {[&] { press("/no.png"); }, [&] { driver.tap({60, 200}); }, [&] { driver.back(); }};
    for (const Action& refuse : refusals) {
        press("/new_game.png");
        driver.tap({290, 255});
        ASSERT_TRUE(reads("This will erase your current progress. Continue?"));
        refuse();
        driver.wait(600);
        EXPECT_EQ(driver.scene(), "scene.menu");
        EXPECT_EQ(saveFile(), saved);
    }
    press("/new_game.png");
    press("/yes.png", 0);
    EXPECT_EQ(saveFile()->find("some.progress"), std::string::npos);
    EXPECT_FALSE(driver.platform().documents.exists("game.json.1")) << "a game that could be played is not kept";
    driver.wait(4000);
    EXPECT_TRUE(reads("Day 1"));
}

TEST_F(MainMenu, MuteOutlastsARestartAndANewGame) {
    saveAGameAndRelaunch();
    EXPECT_TRUE(isMusicPlaying());
    press("/sound_icon.png");
    EXPECT_FALSE(isMusicPlaying());

    relaunch();
    EXPECT_FALSE(isMusicPlaying());
    EXPECT_FALSE(picture("/sound_icon.png"));
    press("/new_game.png");
    press("/yes.png");

    relaunch();
    EXPECT_FALSE(isMusicPlaying());
    press("/sound_icon_mute.png");
    EXPECT_TRUE(isMusicPlaying());
    EXPECT_TRUE(picture("/sound_icon.png"));
}

TEST_F(MainMenu, AnUnplayableSaveCountsAsNoneAndPlayKeepsItBesideTheNewGame) {
    saveAGameAndRelaunch();
    Json save = *Json::decode(*saveFile());
    save.as<Json::Object>()->at("currentScene") = "scene.game.nowhere";
    ASSERT_TRUE(driver.platform().documents.writeFileAsJson(save, "game.json"));
    const auto broken = saveFile();

    relaunch();
    press("/sound_icon.png");
    relaunch();
    EXPECT_FALSE(picture("/continue.png"));
    EXPECT_EQ(saveFile(), broken);
    press("/play.png", 4000);
    EXPECT_TRUE(reads("Day 1"));
    EXPECT_TRUE(game().hasSavedGame());
    EXPECT_EQ(driver.platform().documents.getFileContents("game.json.1"), broken);

    // A second unplayable file goes beside the first, which stays as it was.
    ASSERT_TRUE(driver.platform().documents.writeFileAsJson(save, "game.json"));
    relaunch();
    press("/play.png", 4000);
    EXPECT_EQ(driver.platform().documents.getFileContents("game.json.1"), broken);
    EXPECT_EQ(driver.platform().documents.getFileContents("game.json.2"), broken);
}

TEST_F(MainMenu, PagesOpenInTheBrowserAndTheInfoPanelStaysUp) {
    press("/facebook_icon.png");
    press("/twitter_icon.png");
    press("/info_icon.png");
    press("/hints_button.png");
    press("/hints_button.png");
    EXPECT_EQ(driver.machine().openedPages,
              (std::vector<std::string>{build::facebookPage, build::twitterPage, build::webSite, build::webSite}));
    EXPECT_TRUE(reads(build::version));
    driver.down({60, 100});
    EXPECT_EQ(driver.scene(), "scene.menu");
}

/// No screen opens them. They go back to the menu by the scene manager's own fade, not the game's black screen.
TEST_F(MainMenu, TheSideScreensReturnToTheMenuByTheSceneManagersFade) {
    const auto reachesTheMenuUnfaded = [&](const Action& leave) {
        leave();
        bool hasFaded = false;
        for (int frame = 0; frame < 150 && driver.scene() != "scene.menu"; ++frame) {
            driver.wait(1);
            hasFaded |= game().flow.isFading();
        }
        return driver.scene() == "scene.menu" && !hasFaded;
    };
    driver.gotoScene("scene.splash");
    driver.wait(600);
    EXPECT_TRUE(reachesTheMenuUnfaded([] {})) << "the splash";
    driver.gotoScene("scene.continue");
    driver.wait(600);
    EXPECT_TRUE(reachesTheMenuUnfaded([&] { driver.back(); })) << "the continue screen";
}

TEST_F(MainMenu, TheBackKeyQuits) {
    game().edit().isMuted = true;
    driver.back();
    EXPECT_FALSE(game().record().isMuted) << "the driver launches a game that has quit afresh";
}

}
}
