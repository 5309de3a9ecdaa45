/*
 * Rebuilds the storage room from events and the inventory on each onCreate, and wires up a chain
 * of finds. Pushing the cart uncovers the bar, the bar completes the clamp in the workshop, the
 * clamp turns the bent key into the cabinet key, and that key opens the way to the axe. The
 * workshop's own key also lies here, so the player has to leave and come back. Each change is
 * recorded as an event or an item, which is what a later visit reads.
 */
#include "scene/game/conference/roof.h"

namespace nightfolio {
namespace {

const std::string folder = "assets/images/game/conference/rooftop/storage/";

constexpr const char* cartMoved = "conference.shopping_cart_moved";
constexpr const char* cabinetUnlocked = "conference.axe_door_unlocked";
constexpr const char* cabinetOpen = "conference.axe_door_open";
constexpr Box cart{268, 170, 150, 130};
constexpr Point cartSlide{60, 0};
/// Under the cart's basket, where once slid it still lies clear of the open item bar along the bottom.
constexpr Box bar{268, 207, 90, 40};
// Takes the bar from 268, 207 to 313, 246.
constexpr Point barSlide{45, 39};

// Gives the resting place after a slide, so a rebuilt room matches the end of the animation: the
// cart at 268 comes back at 328.
Box moved(const Box& box, Point by) {
    return {box.x + by.x, box.y + by.y, box.width, box.height};
}

/// The storage room behind the service gate: the fire cabinet with the axe, and what it takes to open it.
class RooftopStorage final : public RoofScene {
    using RoofScene::RoofScene;

    void onCreate() override {
        addBackground(folder + "storage.jpg");
        addCaptions({
            {{86, 262, 48, 68}, "Garbage. I'm not that desperate. Yet."},
            {{455, 40, 70, 112}, "A water tank. I'm not going for a swim."},
            {{180, 134, 36, 52}, "An empty hook marked ROOF DOOR. Somebody took the key to my way out."},
            {{138, 232, 120, 80}, "A loading crate, nailed shut."},
            {{360, 112, 88, 46}, "Boxes of office supplies. Enough paper clips for a siege."},
            {{360, 62, 88, 46}, "Boxes of reports. Every one is missing its cover sheet. Somebody should send a memo."},
        });
        addPicture(folder + "box.png", {284, 84, 60, 48}, say("A box. Nothing of interest in it."));

        // The closed door is added later and covers the axe entirely, 64 to 118 across and 78 to
        // 214 down, so the axe is out of reach until that door is removed.
        addItem("Axe", folder + "axe.png", {72, 90, 38, 112});
        const bool isOpen = game.events.isTriggered(cabinetOpen);
        // Built even while the cabinet is shut, but hidden, so that opening it only has to switch
        // the picture on.
        const auto openDoor = addPicture(folder + "open_redbox_door.png", {30, 74, 40, 144});
        openDoor->isVisible = isOpen;
        if (!isOpen) {
            const auto closedDoor = addPicture(folder + "redbox_door.png", {64, 78, 54, 136});
            // Unlocked and open are separate events: a cabinet that was unlocked but never opened
            // is shown shut again on the next visit.
            closedDoor->onTap(lockedDoor({.key = "Conference.CabinetKey",
                                          .unlockedEvent = cabinetUnlocked,
                                          .onUnlock = say("The utility cabinet is now unlocked."),
                                          .onWrongItem = rattle("This doesn't seem to help"),
                                          .onLocked = say("It's locked"),
                                          .onOpen = [this, closedDoor, openDoor] {
                                              game.events.trigger(cabinetOpen);
                                              closedDoor.remove();
                                              openDoor->isVisible = true;
                                          }}));
        }

        const bool hasMoved = game.events.isTriggered(cartMoved);
        const auto shoppingCart = addPicture(folder + "shoppingcart.png", hasMoved ? moved(cart, cartSlide) : cart);
        // Over the cart, which still stands partly above it, so that a touch on the bar reaches the bar.
        const auto leverageBar = addItem("ClampPart", folder + "metal_bar.png", hasMoved ? moved(bar, barSlide) : bar);
        // The bar may be missing, hence the check here and in uncover. Until the cart has moved it
        // is there but hidden.
        if (leverageBar) leverageBar->isVisible = hasMoved;
        shoppingCart->onTap([this, shoppingCart, leverageBar] {
            // The trigger's result tells the first push from later taps. The event is recorded
            // before the slide begins, so leaving halfway still finds the cart in its new place.
            if (!game.events.trigger(cartMoved)) {
                // say only builds an action, so it is called on the spot.
                return say("There's nothing of interest in this shopping cart.")();
            }
            timeline.tween(shoppingCart, {.x = shoppingCart->x + cartSlide.x,
                                          .time = 1200,
                                          .easing = Easing::outQuad,
                                          .onComplete = [this, leverageBar] { uncover(leverageBar); }});
        });

        addItem("Conference.WorkshopKey", folder + "blue_key.png", {140, 140, 40, 40});
        if (!game.inventory.hasPickedUpItem("Conference.CabinetKey")) {
            const auto bentKey = addPicture(folder + "red_key.png", {216, 140, 40, 40});
            // The clamp is used up and the cabinet key takes its place. The check above looks for
            // that key by name, which keeps the bent one from coming back on a later visit.
            bentKey->onTap(withItem({.item = "Clamp",
                                     .onUse =
                                         [this, bentKey] {
                                             bentKey.remove();
                                             game.inventory.discard("Clamp");
                                             game.inventory.openAndPickUp("Conference.CabinetKey");
                                         },
                                     .onWrongItem = say("This is not going to help."),
                                     .onNoItem = say("I can't use this key. It's bent.")}));
        }
        addBackButton("game.conference.rooftop_gate");
    }

    // uncover plays this sound by name, so it is loaded before the player can touch the cart.
    void onWillEnter() override { loadSound("metal", "assets/sounds/game/conference/metal_sound.mp3"); }

    // Runs once the cart has come to rest. The bar appears where it was hidden and drops by
    // barSlide within 200, to the same spot where onCreate puts it on later visits.
    void uncover(const Ref<Picture>& leverageBar) {
        if (!leverageBar) return;
        leverageBar->isVisible = true;
        playSound("metal");
        timeline.tween(leverageBar, {.x = leverageBar->x + barSlide.x, .y = leverageBar->y + barSlide.y, .time = 200});
    }
};

const RegisterScene<RooftopStorage> registered{"scene.game.conference.rooftop_storage"};

}
}
