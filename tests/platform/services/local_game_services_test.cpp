/*
 * Drives achievement reports and their panel through the test display, reading back the texts on
 * show and tapping buttons by their pictures. launch makes the services anew over the same
 * storage, as a restart would, so what was earned has to come back from disk. Reports are answered
 * through a callback after the call has returned, which isConfirmed waits for.
 */
#include "platform/services/local_game_services.h"

#include <gmock/gmock.h>

#include <fstream>

#include "game/achievements/catalogue.h"
#include "platform/display/inspect.h"
#include "support/scratch_folder.h"
#include "support/test_platform.h"

namespace platform {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

class LocalGameServicesTest : public testing::Test, public nightfolio::TestPlatform {
protected:
    // Runs after the members are built, which launch relies on.
    LocalGameServicesTest() { launch(); }

    void launch() {
        services.emplace(platform.display, storage, catalogue);
        services->signIn({});
    }

    bool isConfirmed(const std::string& identifier) {
        std::optional<bool> hasData;
        services->reportAchievement(identifier, [&](const ServiceAnswer& answer) { hasData = answer.hasData; });
        EXPECT_FALSE(hasData.has_value()) << "answered from inside the call";
        wait(100);
        // Throws if no answer came, which keeps silence apart from a refusal.
        return hasData.value();
    }

    std::vector<std::string> texts() const {
        std::vector<std::string> names;
        for (const Sighting& text : shownTexts(platform.display)) names.push_back(text.name);
        return names;
    }

    void press(const std::string& button) {
        const auto pictures = shownPictures(platform.display);
        const auto found = std::ranges::find(pictures, catalogue.artFolder + button, &Sighting::name);
        ASSERT_NE(found, pictures.end());
        tap(found->box.center());
    }

    const AchievementCatalogue catalogue = nightfolio::achievementCatalogue();
    const AchievementListing& first = catalogue.listings[0];
    const AchievementListing& second = catalogue.listings[1];
    // Folder, storage and services build on one another in this order, and are destroyed in the
    // reverse one.
    ScratchFolder folder;
    FileStorage storage{folder.path() / "services"};
    std::optional<LocalGameServices> services;
};

TEST_F(LocalGameServicesTest, BannersTakeTurnsAndAreNeverShownAgain) {
    EXPECT_TRUE(isConfirmed(first.identifier));
    EXPECT_TRUE(isConfirmed(second.identifier));
    // Both were reported within 200, so the second banner has to wait for the first to go.
    EXPECT_THAT(texts(), testing::AllOf(Contains(first.title), Not(Contains(second.title))));
    wait(4000);
    EXPECT_THAT(texts(), testing::AllOf(Contains(second.title), Not(Contains(first.title))));
    wait(4000);

    launch();
    EXPECT_TRUE(isConfirmed(first.identifier));
    EXPECT_THAT(texts(), IsEmpty());
    services->showAchievementsPanel();
    EXPECT_THAT(texts(), Contains("2 of 33 earned"));
}

TEST_F(LocalGameServicesTest, OnlyWhatIsListedAndWrittenDownIsConfirmed) {
    EXPECT_FALSE(isConfirmed("unlisted"));
    // A file can take this name only while no directory has it, so the refused report before must
    // have written nothing.
    std::ofstream(folder.path() / "services") << "a file where the directory should be";
    EXPECT_FALSE(isConfirmed(first.identifier));
    std::filesystem::remove(folder.path() / "services");
    // The same report succeeds now, so the failed try was not remembered as earned.
    EXPECT_TRUE(isConfirmed(first.identifier));
}

TEST_F(LocalGameServicesTest, ThePagesShowEveryAchievementWithItsBadgeInTwoLines) {
    constexpr double twoLines = 25;
    services->showAchievementsPanel();
    std::set<std::string> seen;
    for (int page = 0; page < 5; ++page) {
        for (const Sighting& text : shownTexts(platform.display)) {
            seen.insert(text.name);
            EXPECT_LT(text.box.height, twoLines) << text.name;
        }
        // The fifth press goes from the last page round to the first.
        press("next.png");
    }
    EXPECT_THAT(texts(), Contains("1 / 5"));
    for (const auto& listing : catalogue.listings)
        EXPECT_THAT(seen, testing::IsSupersetOf({listing.title, listing.line}));
    EXPECT_THAT(platform.resources.missing(), IsEmpty());
}

TEST_F(LocalGameServicesTest, ThePanelKeepsTouchesAndKeysUntilItIsClosed) {
    int tapsBelow = 0;
    stage.add<Rect>(platform.display.contentArea)->onTap([&] { ++tapsBelow; });
    services->showAchievementsPanel();
    tap({5, 5});
    press("close.png");
    EXPECT_EQ(tapsBelow, 0);
    EXPECT_THAT(texts(), IsEmpty());

    services->showAchievementsPanel();
    EXPECT_TRUE(services->key({KeyEvent::back, false}));
    // The panel claims both back events; once it is closed, the same event is let through.
    EXPECT_TRUE(services->key({KeyEvent::back, true}));
    EXPECT_THAT(texts(), IsEmpty());
    EXPECT_FALSE(services->key({KeyEvent::back, true}));
}

}
}
