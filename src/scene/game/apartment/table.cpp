/*
 * Shows the table close up and lets the player take the phone. Whether the phone lies there is
 * read from the record in onCreate; a tap on its picture leads to takePhone, which changes the
 * record and the screen together. No call is started here: the caption and the light only reflect
 * one that is already ringing.
 */
#include "game/location/weather.h"
#include "game/logic.h"
#include "scene/game/apartment/apartment_scene.h"

namespace nightfolio {
namespace {

/// The table, with the phone among the detective's bad habits.
class ApartmentTable final : public ApartmentScene {
    using ApartmentScene::ApartmentScene;

    void onCreate() override {
        addBackgroundFrom("assets/images/game/apartment/table/");
        if (isPhoneOnTable()) {
            _phone = addPicture("assets/images/game/apartment/table/phone.png", {334, 261, 120, 74},
                                [this] { takePhone(); });
        }
        addTimedCaptions({
            {{60, 68, 35, 60}, tr("Apartment.Desk.Medication")},
            {{248, 79, 35, 60}, tr("Apartment.Desk.Money")},
            {{324, 0, 77, 55}, tr("Apartment.Desk.Smoke")},
            {{430, 58, 64, 38}, tr("Apartment.Desk.Food")},
            {{352, 113, 156, 135}, tr("Apartment.Desk.Article")},
            {{231, 200, 76, 111}, tr("Apartment.Desk.SciFi")},
            {{62, 141, 135, 177}, tr("Apartment.Desk.Vacation")},
        });
        addBackButton("game.apartment.room");
    }

    void onEnter() override {
        if (game.phone.isIncomingCall("ray.hire") && isFirstVisit()) {
            game.hud.showCaption({.text = "It's 4:00 AM, this must be an urgent call.", .time = usualCaptionTime});
        }
        _light = addPhoneLight("assets/images/game/apartment/table/phone_light.png", {349, 188, 134, 136});
        if (!isNight()) return;
        startStorm(*this);
        game.logic.checkAfterRayHireCall();
    }

    void takePhone() {
        _phone.remove();
        // This is an empty handle if no call was incoming on entry.
        _light.remove();
        game.edit().hasMobilePhone = true;
        game.hud.show();
        // layers() left the scan lines out while the phone lay on the table, so they are added by
        // hand now that the record has changed.
        addScanLines();
    }

    Ref<Picture> _phone;
    Ref<Picture> _light;
};

const RegisterScene<ApartmentTable> registered{"scene.game.apartment.table"};

}
}
