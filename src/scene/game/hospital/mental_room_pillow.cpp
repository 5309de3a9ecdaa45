/*
 * Hides the phone in a zipped pillow and hands it over in two taps: one opens the zipper and
 * slides the phone out, the next takes it. The zipper event and the record's hasMobilePhone flag
 * decide what is built, so either stage survives leaving the scene. The same event picks the light
 * for an incoming call, a glow through the cover or a lit screen.
 */
#include "game/logic.h"
#include "game/phone/phone.h"
#include "game/phone/phone_light.h"
#include "scene/game/hospital/ward_scene.h"

namespace nightfolio {
namespace {

/// The pillow, close up, with something that buzzes inside its cover.
class MentalRoomPillow final : public WardScene {
    using WardScene::WardScene;

    static constexpr const char* folder = "assets/images/game/hospital/mental/room/pillow/";
    static constexpr const char* zipperEvent = "mental.pillow_zipper";
    static constexpr Box phoneBox{244, 108, 82, 132};
    static constexpr double slide = 50;

    void onCreate() override {
        const std::string art = folder;
        addBackground(art + "background.jpg");
        addCaptions({
            {{45, 20, 480, 320}, "It feels like they stuffed this mattress with bedsprings. Pointy end up."},
            {{92, 70, 386, 214}, "A pillow as soft as a rock. I've slept on softer rocks."},
        });
        const bool isOpen = game.events.isTriggered(zipperEvent);
        _openZipper = addPicture(art + "zipper2.png", zipperBox);
        _openZipper->isVisible = isOpen;
        if (!isOpen) _closedZipper = addPicture(art + "zipper1.png", zipperBox, [this] { openZipper(); });
        // Emptied first because an unset _phone tells openZipper that there is nothing to reveal.
        _phone = {};
        _front = {};
        if (!game.record().hasMobilePhone) {
            _phone = addPicture(art + "cellphone.png", phoneBox, [this] { takePhone(); });
            _phone->isVisible = isOpen;
            // Starts 50 below its resting place, so a phone at y 108 waits at 158 until openZipper
            // slides it up.
            if (!isOpen) _phone->y += slide;
            // Added after the phone, so the cover's edge lies over it and the phone seems to come
            // out from inside.
            _front = addPicture(art + "mask.png", frontBox);
            _front->isVisible = isOpen;
        }
        _light = {};
        addBackButton("game.hospital.mental_room");
    }

    void onWillEnter() override {
        WardScene::onWillEnter();
        loadSound("zipper", "assets/sounds/game/hospital/zipper.mp3");
        if (!game.record().hasMobilePhone && game.phone.hasIncomingCall()) startPhoneLight();
    }

    void onEnter() override { game.logic.startMentalRoomZorevCall(); }

    void openZipper() {
        // Triggered before any light is requested, since startPhoneLight reads this event to
        // choose its picture.
        game.events.trigger(zipperEvent);
        _openZipper->isVisible = true;
        _closedZipper->removeSelf();
        playSound("zipper");
        if (!_phone) return;
        _phone->isVisible = true;
        _front->isVisible = true;
        // The glow belongs to the closed cover. A light is asked for again only after the slide,
        // because screenBox fits the phone at its resting place.
        stopPhoneLight();
        timeline.tween(_phone, {.y = _phone->y - slide, .time = 700, .onComplete = [this] {
                                    // The player can take the phone during the 700 of the slide,
                                    // so its handle is checked again here.
                                    if (_phone && game.phone.hasIncomingCall()) startPhoneLight();
                                }});
    }

    void takePhone() {
        stopPhoneLight();
        _phone->removeSelf();
        // From now on neither this scene nor the cell builds a phone or lights one up on entry.
        game.edit().hasMobilePhone = true;
        game.hud.show();
    }

    void startPhoneLight() {
        if (_light) return;
        const std::string art = folder;
        if (game.events.isTriggered(zipperEvent)) {
            _light = addPicture(art + "screen.png", screenBox);
            if (_front) _front->toFront();
        } else {
            _light = addPicture(art + "phone_light.png", glowBox);
        }
        blinkPhoneLight(_light);
    }

    void stopPhoneLight() {
        if (_light) _light->removeSelf();
    }

    static constexpr Box zipperBox{176, 224, 220, 40};
    static constexpr Box frontBox{150, 240, 270, 70};
    static constexpr Box screenBox{256, 122, 60, 90};
    static constexpr Box glowBox{200, 130, 172, 110};

    Ref<Picture> _openZipper;
    Ref<Picture> _closedZipper;
    Ref<Picture> _phone;
    Ref<Picture> _front;
    Ref<Picture> _light;
};

const RegisterScene<MentalRoomPillow> registered{"scene.game.hospital.mental_room_pillow"};

}
}
