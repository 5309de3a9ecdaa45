/*
 * Checks which places the map offers a taxi to, when a place becomes known, how travel is stopped
 * and where a ride ends. What is offered depends on the chapter, the known places, the current
 * place and a stop, so the tests set these first, choose a marker and look for the travel dialog
 * or a line of refusal. The label test builds its own driver for each screen shape.
 */
#include "scene/cellphone/phone_fixture.h"

namespace nightfolio {
namespace {

using namespace walkthrough;

class CityMap : public WithPhone {
protected:
    void learnEveryPlace() {
        for (const Place& place : allPlaces()) game().maps.addKnownPlace(place.key);
    }
    // Answers No if the dialog comes, so that the map is free for the next choice. Without a
    // dialog it touches nothing more, and the caller can still look for the line that gives the
    // reason.
    bool offersTaxi(const std::string& place) {
        chooseOnMap(player, place);
        player.wait(600);
        if (!player.isIn("cellphone.maps_travel_dialog")) return false;
        player.touchPicture("new_game/no.png");
        return true;
    }
};

TEST_F(CityMap, OffersOnlyTheChaptersPlacesAndHome) {
    const std::map<Chapter, std::set<std::string>> offered{
        {Chapter::chapter1, {"apartment"}},
        {Chapter::chapter2, {"apartment", "devove", "studio", "zorizov"}},
        {Chapter::chapter3, {"apartment", "station", "hospital", "rivals", "conference"}},
        {Chapter::chapter4, {"apartment", "mansion"}},
        {Chapter::ending, {"apartment"}},
    };
    learnEveryPlace();
    for (const auto& [chapter, places] : offered) {
        game().edit().currentChapter = chapter;
        for (const Place& place : allPlaces()) {
            SCOPED_TRACE(chapterId(chapter) + " " + place.key);
            EXPECT_EQ(offersTaxi(place.key), places.contains(place.key));
            // Three outcomes are told apart. In chapter 1 the apartment opens the dialog, the
            // studio gets the line of refusal, and the office, where the detective is, gets
            // neither.
            const bool isRefused = !places.contains(place.key) && !game().maps.isCurrentPlace(place.key);
            EXPECT_EQ(player.findText("I don't need to go back there.").has_value(), isRefused);
        }
    }
    EXPECT_EQ(driver.missing(), std::set<std::string>{});
}

TEST_F(CityMap, TheOwnPlacesMarkerKeepsItsTouchAndOffersNothing) {
    openApp(player, "maps");
    player.settle();
    std::vector<Point> fellThrough;
    // A transparent sheet over the whole canvas, put beneath everything else on the stage, catches
    // the touches that the map lets through. The tap on bare map shows that it works.
    const auto under = Ref<platform::Rect>::make(driver.platform().display, Device::canvas, Color{0, 0, 0, 0});
    under->hitTestable = true;
    under->onTouch([&](const TouchEvent& event) {
        if (event.isUp()) fellThrough.push_back(event.position);
        return true;
    });
    driver.platform().display.stageRoot->insert(under, 0);

    const Point office = game().maps.getPlace("office")->icon.box().center();
    const Point bareMap{285, 140};
    for (const Point at : {office, bareMap}) player.tap(at);
    player.wait(600);
    EXPECT_EQ(player.scene(), "cellphone.maps");
    EXPECT_FALSE(player.findText("I don't need to go back there."));
    EXPECT_EQ(fellThrough, std::vector<Point>{bareMap});
    // The handler refers to a local vector, so the sheet must leave the stage before that vector
    // is gone.
    under.remove();
}

TEST_F(CityMap, ShowsAPlaceOnlyOnceItIsLearntAndLearnsItBeforeItsNotice) {
    game().edit().currentChapter = Chapter::chapter2;
    EXPECT_FALSE(offersTaxi("studio"));
    putPhoneAway(player);

    // The place is known at once and its notice follows 1000 ms later: absent at 600 ms, shown at
    // 1200 ms. Learning it again in between must neither list it twice nor bring the notice
    // forward.
    game().maps.addKnownPlace("studio", 1000);
    game().maps.addKnownPlace("studio");
    EXPECT_EQ(game().record().places, (std::vector<std::string>{"apartment", "studio"}));
    player.wait(600);
    EXPECT_FALSE(player.findText("Music Studio"));
    player.wait(600);
    EXPECT_TRUE(player.findText("Music Studio"));
    EXPECT_TRUE(offersTaxi("studio"));
}

TEST_F(CityMap, AStopOutlastsARestartAndGivesItsLastReason) {
    game().maps.stopFastTravel("First reason");
    game().maps.stopFastTravel("Second reason");
    restartAndContinue();
    // The apartment is on offer in each chapter of the table above, so a refusal here comes from
    // the stop.
    EXPECT_FALSE(offersTaxi("apartment"));
    EXPECT_TRUE(player.findText("Second reason"));

    game().maps.allowFastTravel();
    EXPECT_TRUE(offersTaxi("apartment"));
}

TEST_F(CityMap, TheDialogIsCancelledOutsideItsBoxAndByTheBackKey) {
    chooseOnMap(player, "apartment");
    player.touch({170, 260});
    EXPECT_TRUE(player.findText("My Home"));
    player.touch({100, 300});
    EXPECT_EQ(player.scene(), "cellphone.maps");

    chooseOnMap(player, "apartment");
    player.settle();
    driver.back();
    EXPECT_EQ(player.scene(), "cellphone.maps");
    EXPECT_TRUE(game().maps.isCurrentPlace("office"));
}

TEST_F(CityMap, TheTaxiGoesWhereItIsSentAndAGameLeftInItResumesThere) {
    // The ride has to start elsewhere, since the current place's marker offers nothing, and a new
    // game does not yet list the office as known.
    game().maps.setCurrentPlace("apartment");
    game().maps.addKnownPlace("office");
    chooseOnMap(player, "office");
    player.settle();
    player.tap(player.findPicture("new_game/yes.png").value().center());
    // Stops as soon as the ride is on, so the restart falls in the middle of it.
    player.watchUntilIn("game.travel");
    restartAndContinue();
    EXPECT_EQ(player.scene(), "game.office.front");

    game().maps.setCurrentPlace("apartment");
    enter(room);
    travelTo(player, "office");
    EXPECT_EQ(player.scene(), "game.office.front");
    EXPECT_TRUE(game().maps.isCurrentPlace("office"));
}

TEST(CityMapLabels, StayWholeUnderTheirPinsOnEveryScreen) {
    for (const auto& [width, height] : {std::pair{960, 640}, {1138, 640}, {1024, 768}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        Driver driver{{.pixelWidth = width, .pixelHeight = height}};
        Player player{driver};
        Game& game = driver.game();
        game.startNew();
        game.edit().showChapterHeading = false;
        game.edit().hasMobilePhone = true;
        game.maps.setCurrentPlace("office");
        for (const Place& place : allPlaces()) game.maps.addKnownPlace(place.key);
        game.flow.gotoGameScene("game.office.storage");
        openApp(player, "maps");
        player.settle();

        const Box inside = game.device.screen.grown(-2);
        for (const Place& place : allPlaces()) {
            SCOPED_TRACE(place.key);
            const std::string file = place.caption.fileName();
            const auto label = player.findPicture(file.substr(file.rfind('/')));
            ASSERT_TRUE(label);
            // Cutting the label to the screen less 2 units a side must leave it unchanged. With a
            // left limit of 2, a label starting at 1 would be cut to start at 2 and differ.
            EXPECT_EQ(label->intersection(inside), *label) << "from x " << label->x << " to " << label->right();
            // The pin is drawn in the left half of its icon.
            const double pinLeft = place.icon.position.x, pinRight = pinLeft + place.icon.box().width / 2;
            EXPECT_TRUE(label->x < pinRight && label->right() > pinLeft);
        }
    }
}

TEST_F(CityMap, TheRideToTheMansionOpensTheEnding) {
    game().edit().currentChapter = Chapter::chapter4;
    game().maps.addKnownPlace("mansion");
    chooseOnMap(player, "mansion");
    player.settle();
    player.tap(player.findPicture("new_game/yes.png").value().center());
    // Looked at straight after the tap: chapter, heading and arrival scene are recorded without
    // watching the ride to its end.
    EXPECT_TRUE(game().isChapter(Chapter::ending) && game().record().showChapterHeading);
    EXPECT_EQ(game().record().currentScene, "game.mansion.front");
}

}
}
