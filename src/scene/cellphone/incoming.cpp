/*
 * Shows the name and number of the ringing call's contact above a single button, which picks up.
 */
#include "game/contacts/contacts.h"
#include "scene/cellphone/phone_scene.h"

namespace nightfolio {
namespace {

/// Who is calling. The call can only be answered.
class Incoming final : public PhoneScene {
    using PhoneScene::PhoneScene;

    void onCreate() override {
        // The next line dereferences the incoming call, so there has to be one.
        require(game.phone.hasIncomingCall(), "No call is ringing");
        const Contact& caller = contacts::get(game.phone.getIncomingCall()->caller);
        addBackground(image("incoming/background.jpg"));
        addPicture(image("incoming/box.png"), {120, 80, 330, 201});
        // The name shows only if the phone has this contact; the number shows either way.
        addLabel(game.phone.hasContact(caller.name) ? caller.displayName : "UNKNOWN", 19, {285, 150});
        addLabel(caller.number, 35, {285, 190});
        add<ImageButton>(Box{217, 227, 137, 36}, ButtonOptions{.image = image("incoming/answer_button.png"),
                                                               .releaseAction = [this] { game.phone.pickUp(); }});
    }

    // Placed by its middle, so text of any length stays centred: the box spans x 120 to 450, and
    // 285 is halfway.
    void addLabel(std::string_view text, double size, Point center) {
        add<TextLabel>(std::string(text), TextStyle{systemBoldFont, size})->centerAt(center);
    }
};

const RegisterScene<Incoming> registered{"scene.cellphone.incoming"};

}
}
