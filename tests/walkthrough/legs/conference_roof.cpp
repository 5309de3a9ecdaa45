/*
 * Plays the conference from the call-out at the front, through the blast on the roof, to the door
 * that leads inside. After the blast it is a chain of items: the bar completes the clamp, the
 * clamp frees the cabinet key, the key opens the cabinet, and the axe inside breaks the hinges.
 * The routes open on the same events that finish the legs, so the way to a place exists once the
 * leg before it is done. Steps that a restart could split check first how far they got.
 */
#include "game/phone/phone.h"
#include "walkthrough/legs.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

constexpr Point cabinet{91, 146};
constexpr std::array<Point, 3> hinges{{{207, 98}, {207, 175}, {207, 252}}};

// This and the next must stay above the routes and legs that copy them. Globals in a file are
// initialised from the top, so an earlier copy would be made from an empty function.
const Progress isOver = triggered("conference.roof.after_explosion");
const Progress isGateOpen = triggered("conference.roof.gate_open");

bool hasReadWarning(const Game& game) {
    return game.phone.hasReadSMS("conference.rooftop");
}

// Used for the way back from the roof door, which closes with the first broken hinge. From then on
// the door has to be finished.
bool isNoHingeBroken(const Game& game) {
    return !triggered("conference.rooftop_door.hinge1")(game) && !triggered("conference.rooftop_door.hinge2")(game) &&
           !triggered("conference.rooftop_door.hinge3")(game);
}

void raiseHand(Player& player) {
    player.goTo("game.conference.front");
    player.touch({285, 200});
    // The touch merely sets things going. The event also opens the route to the entrance, which
    // the next leg needs.
    player.watchUntil([&] { return triggered("conference.ray_interview")(player.game()); }, "Dov to call me over");
}

void talkToDov(Player& player) {
    player.goTo("game.conference.rooftop_main");
    player.talk({"too soon"});
}

void readWarning(Player& player) {
    player.goTo("game.conference.rooftop_main");
    // Waits for any incoming message, while the leg is done when this particular warning has been
    // read.
    player.watchUntil([&] { return player.game().phone.hasIncomingSMS(); }, "the warning");
    readMessage(player);
}

void sitOutBlast(Player& player) {
    player.goTo("game.conference.rooftop_main");
    player.watchUntil([&] { return isOver(player.game()); }, "the blast to die down");
}

/// Each press of the stand-in for a jerk lifts the gate a level, once its force has ebbed.
void liftGate(Player& player) {
    player.goTo("game.conference.rooftop_gate");
    // The presses aren't counted, so it doesn't matter how high the gate stands after a restart.
    // If it is already open, none is made.
    while (!isGateOpen(player.game())) {
        player.touchPicture("keys/c.png");
        player.wait(1200);
    }
}

void takeBar(Player& player) {
    player.goTo("game.conference.rooftop_storage");
    // Moving the cart and taking the bar are recorded apart. After a restart between them the cart
    // has already moved, so the bar is taken straight away.
    if (!triggered("conference.shopping_cart_moved")(player.game())) {
        player.touchPicture("storage/shoppingcart.png");
        player.waitUntil([&] { return player.findPicture("storage/metal_bar.png").has_value(); }, "the bar", 3000);
        player.wait(400);
    }
    player.touchPicture("storage/metal_bar.png");
}

void takeWorkshopKey(Player& player) {
    player.goTo("game.conference.rooftop_storage");
    player.touchPicture("storage/blue_key.png");
}

void unlockWorkshop(Player& player) {
    player.goTo("game.conference.rooftop_workshop_door");
    player.useItem("Conference.WorkshopKey", {285, 200});
}

// Using the part here yields the item `Clamp`, which is what the leg waits for and what
// `straightenKey` uses next.
void completeClamp(Player& player) {
    player.goTo("game.conference.rooftop_workshop");
    player.useItem("ClampPart", {208, 208});
}

void straightenKey(Player& player) {
    player.goTo("game.conference.rooftop_storage");
    player.useItem("Clamp", {236, 160});
}

void openCabinet(Player& player) {
    player.goTo("game.conference.rooftop_storage");
    // Unlocking and opening are two steps. The key is used while the cabinet is locked, and the
    // touch after it opens the door. A restart in between needs just the touch.
    if (!triggered("conference.axe_door_unlocked")(player.game())) player.useItem("Conference.CabinetKey", cabinet);
    player.touch(cabinet);
}

void takeAxe(Player& player) {
    player.goTo("game.conference.rooftop_storage");
    player.touchPicture("storage/axe.png");
}

void breakHinges(Player& player) {
    player.goTo("game.conference.rooftop_door");
    for (size_t index = 0; index < hinges.size(); ++index) {
        // Events count from 1 and the array from 0, so the hinge at 207, 98 goes with `hinge1`.
        // Broken ones are passed over: with the first gone, the axe starts at 207, 175.
        if (triggered("conference.rooftop_door.hinge" + std::to_string(index + 1))(player.game())) continue;
        player.useItem("Axe", hinges[index]);
    }
}

// The roof's main scene has no way on until the blast is over. The entrance needs no touch, as the
// game leads from there to the roof by itself. The storage lies behind the gate, and the hallway
// behind the unlocked door.
const RegisterRoutes routes{
    {"game.conference.front", "game.conference.entrance", touchAt({400, 180}), triggered("conference.ray_interview")},
    {"game.conference.entrance", "game.conference.rooftop_main",
     [](Player& player) { player.watchUntilIn("game.conference.rooftop_main"); }},
    {"game.conference.rooftop_main", "game.conference.rooftop", touchAt({470, 190}), isOver},
    {"game.conference.rooftop_main", "game.conference.rooftop_workshop_door", touchAt({117, 170}), isOver},
    {"game.conference.rooftop_workshop_door", "game.conference.rooftop_main", backButton()},
    {"game.conference.rooftop_workshop_door", "game.conference.rooftop_workshop", touchAt({285, 200}),
     triggered("conference.workshop_door.unlocked")},
    {"game.conference.rooftop_workshop", "game.conference.rooftop_workshop_door", backButton()},
    {"game.conference.rooftop", "game.conference.rooftop_main", backButton()},
    {"game.conference.rooftop", "game.conference.rooftop_gate", touchAt({300, 120})},
    {"game.conference.rooftop", "game.conference.rooftop_door", touchAt({100, 180})},
    {"game.conference.rooftop_gate", "game.conference.rooftop", backButton()},
    {"game.conference.rooftop_gate", "game.conference.rooftop_storage", touchAt({300, 300}), isGateOpen},
    {"game.conference.rooftop_storage", "game.conference.rooftop_gate", backButton()},
    {"game.conference.rooftop_door", "game.conference.rooftop", backButton(), isNoHingeBroken},
    {"game.conference.rooftop_door", "game.conference.hallway", touchAt({250, 200}),
     triggered("conference.rooftop_door.unlocked")},
};

// The order follows what each leg needs. The gate comes before everything in the storage, and the
// workshop key before the workshop. The bar can be taken before or after that key, but must be
// there to complete the clamp.
const RegisterLegs legs{340,
                        {
                            {"answer Dov's call-out", triggered("conference.ray_interview"), raiseHand},
                            {"tell Dov what I know", triggered("conference.roof.ray_dialog"), talkToDov},
                            {"read the warning", hasReadWarning, readWarning},
                            {"live through the blast", isOver, sitOutBlast},
                            {"lift the service gate", isGateOpen, liftGate},
                            {"find the clamp's bar", pickedUp("ClampPart"), takeBar},
                            {"take the workshop key", pickedUp("Conference.WorkshopKey"), takeWorkshopKey},
                            {"unlock the workshop", triggered("conference.workshop_door.unlocked"), unlockWorkshop},
                            {"complete the clamp", pickedUp("Clamp"), completeClamp},
                            {"straighten the cabinet key", pickedUp("Conference.CabinetKey"), straightenKey},
                            {"open the fire cabinet", triggered("conference.axe_door_open"), openCabinet},
                            {"take the axe", pickedUp("Axe"), takeAxe},
                            {"take the roof door off", triggered("conference.rooftop_door.unlocked"), breakHinges},
                        }};

}
}
