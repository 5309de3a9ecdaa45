/*
 * Builds the map from the list of all places and decides what a tap on one leads to. Each place
 * that is current or known gets a marker and a caption, and the others are passed over. A tap on a
 * known place goes through askToTravel, which either opens the travel dialog over the map or
 * explains the refusal in a HUD caption.
 */
#include <algorithm>

#include "game/maps/maps.h"
#include "platform/platform.h"
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {
namespace {

constexpr double refusalTime = 3000;

/// The city, with a marker on every place that the detective knows.
class CityMap final : public PhoneScene {
    using PhoneScene::PhoneScene;

    void onCreate() override {
        addBackground(image("maps/background.jpg"));
        for (const Place& place : allPlaces()) {
            if (game.maps.isCurrentPlace(place.key)) {
                addOwnMarker(place.icon);
            } else if (game.maps.hasKnownPlace(place.key)) {
                // The handler keeps a reference to the place, so the place must outlive this
                // scene.
                add<ImageButton>(place.icon.box(),
                                 ButtonOptions{.image = place.icon.fileName(),
                                               .releaseAction = [this, &place] { askToTravel(place); }});
            } else {
                continue;
            }
            addPicture(place.caption.fileName(), captionBox(place));
        }
        addHomeButton();
    }

    /// Under its pin as drawn, slid along so that it stays whole on a narrow screen.
    Box captionBox(const Place& place) const {
        constexpr double margin = 4;
        const Box& screen = game.device.screen;
        // A copy, so that the shift leaves the place's own box alone.
        Box box = place.caption.box;
        // With a screen from 0 to 570 and a caption 100 wide, x stays within 4 and 466. The
        // caption must fit between the margins, since std::clamp needs its lower bound to be no
        // greater than its upper one.
        box.x = std::clamp(box.x, screen.x + margin, screen.right() - margin - box.width);
        box.y = std::clamp(box.y, screen.y + margin, screen.bottom() - margin - box.height);
        return box;
    }

    void addOwnMarker(const Place::Icon& icon) {
        add<Sprite>(SpriteSheet{image("maps/icons/placemark_sheet.png"), 23, 9},
                    std::vector<FrameSequence>{{"default", {1, 2, 3}, 600}}, icon.position + Point{4, 38})
            ->play();
        // It answers no touch, and keeps it from whatever lies under it.
        add<ImageButton>(icon.box(), ButtonOptions{.image = image("maps/icons/your_location.png")});
    }

    void askToTravel(const Place& place) {
        if (game.maps.canFastTravel(place)) {
            // A refusal from an earlier tap may still be showing.
            game.hud.hideCaption();
            return game.platform.scenes.showOverlay("scene.cellphone.maps_travel_dialog", {Effect::fade, 500, &place});
        }
        // Tells a general stop on fast travel, which has its own message, from a refusal of this
        // one place.
        const bool isStopped = !game.maps.canFastTravel();
        game.hud.showCaption(
            {.text = isStopped ? game.maps.getStopFastTravelMessage() : "I don't need to go back there.",
             .time = refusalTime});
    }
};

const RegisterScene<CityMap> registered{"scene.cellphone.maps"};

}
}
