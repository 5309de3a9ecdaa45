/*
 * Puts a yes or no question about one place over a dimmed map. Both answers, the back key and a
 * tap beside the panel close the overlay, and yes then also starts the journey.
 */
#include "game/maps/maps.h"
#include "game/ui/ui.h"
#include "platform/platform.h"
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {
namespace {

/// Asks, over the map, whether to call the taxi. It is opened with the place.
class TravelDialog final : public PhoneScene {
    using PhoneScene::PhoneScene;

    void onCreate() override {
        require(params<const Place*>() != nullptr, "The travel dialog needs a place");
        // The parameter is itself a pointer, so the first star reaches the stored pointer and the
        // second the place, which belongs to the caller.
        const Place& place = **params<const Place*>();
        addToScene(game.ui.newRectFullScreen({0, 0, 0, 0.5}))->onTap([this] { close(); });
        // Without this a tap on the panel would reach the dimmed rectangle and close the dialog.
        addPicture("assets/images/menu/new_game/background.png", {158, 105, 272, 168})->swallowTouches();
        addText(std::string("You will now travel to ") + place.caption.text + ". Continue?", {185, 120, 232, 200}, 16,
                white);
        addAnswer("assets/images/menu/new_game/no.png", {219, 212, 51, 23}, [this] { close(); });
        addAnswer("assets/images/menu/new_game/yes.png", {307, 212, 70, 23}, [this, &place] {
            close();
            game.maps.travelTo(place);
        });
    }

    void backPressed() override { close(); }

    void addAnswer(const std::string& file, const Box& box, Action onRelease) {
        add<ImageButton>(box, ButtonOptions{.image = file, .releaseAction = std::move(onRelease)});
    }

    void close() { game.platform.scenes.hideOverlay(); }
};

const RegisterScene<TravelDialog> registered{"scene.cellphone.maps_travel_dialog"};

}
}
