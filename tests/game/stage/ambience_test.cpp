#include "game/logic.h"
#include "game/stage/stage.h"
#include "platform/platform.h"
#include "support/test_game.h"

namespace nightfolio {
namespace {

/// The fire alarm plays quietly on the ambience channel. Once it is cleared, the next loop there must not stay as
/// quiet: after the arrest a new game's rain in the apartment is heard at full volume.
TEST_F(InGame, AfterTheArrestTheApartmentsRainPlaysAtFullVolume) {
    const auto& mixer = driver.platform().mixer;
    game().logic.startConferenceAlarm();
    driver.wait(100);
    ASSERT_TRUE(mixer.playingOn(Stage::AmbienceMusicChannel).ends_with("fire_alarm.mp3"));
    driver.gotoScene("scene.game.conference.arrest");
    driver.wait(500);
    EXPECT_EQ(mixer.playingOn(Stage::AmbienceMusicChannel), "");

    game().startNewAndGo();
    driver.wait(12000);
    ASSERT_EQ(driver.scene(), "scene.game.apartment.room");
    EXPECT_TRUE(mixer.playingOn(Stage::AmbienceMusicChannel).ends_with("rain.mp3"));
    EXPECT_EQ(mixer.volume(Stage::AmbienceMusicChannel), 1);
}

}
}
