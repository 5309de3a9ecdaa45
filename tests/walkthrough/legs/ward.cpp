/*
 * Plays the hospital ward from waking in the cell to walking out cured. The phone found in the
 * pillow brings Zorev's call, which opens the cell door; behind it lie the clothes, the syringe,
 * the lock and the laboratory. Four medicines, the lighter from the locker and the syringe come
 * together at the burner, so the brewing depends on the legs before it. Many moves first ask the
 * game what is already done, because a leg may be played again after a restart. turnDialAndPress
 * lies outside the unnamed namespace, so other files can work the dial too.
 */
#include <cmath>

#include "game/maps/maps.h"
#include "game/phone/phone.h"
#include "scene/game/hospital/ward_scene.h"
#include "walkthrough/legs.h"
#include "walkthrough/legs/ward.h"
#include "walkthrough/phone.h"

namespace nightfolio::walkthrough {
namespace {

constexpr Point mainBottle{160, 220};
constexpr Point receivingBottle{392, 270};
constexpr std::array<const char*, 4> cure{"Medicine.Cyan", "Medicine.Green2", "Medicine.Navy", "Medicine.Yellow"};

bool carriesPhone(const Game& game) {
    return game.record().hasMobilePhone;
}

bool isDoorUnlocked(const Game& game) {
    return game.events.isTriggered("hospital.mental_room.door_unlocked");
}

bool isCured(const Game& game) {
    return game.events.isTriggered("mental.cured");
}

// Filling uses the syringe up as an item, so finding it among the discarded ones shows that the
// cure is in it.
bool isSyringeFilled(const Game& game) {
    return game.inventory.hasDiscardedItem("Injection");
}

// The medicines leave the briefcase during the brewing. Without the first half, the fetching would
// look undone again once the syringe is filled.
bool carriesCure(const Game& game) {
    return isSyringeFilled(game) ||
           std::ranges::all_of(cure, [&](const char* item) { return game.inventory.hasItem(item); });
}

/// Travel is free once he is out, until the mansion holds him.
bool hasLeft(const Game& game) {
    // Being cured is required in both cases. Besides that, either free travel or an earlier visit
    // to the mansion is enough, so the leg stays done after travel is barred again.
    return isCured(game) && (game.maps.canFastTravel() || game.state.isSceneVisited("game.mansion.front"));
}

// Returns a reference into the game's record, so a condition that calls it on each look sees the
// burner as it is at that moment.
const MentalLab& lab(const Game& game) {
    return game.record<WardProgress>().mentalLab;
}

// Touches nothing: the scenes before the cell move on by themselves.
void comeRound(Player& player) {
    player.watchUntilIn("game.hospital.mental_room");
}

void takePhone(Player& player) {
    player.goTo("game.hospital.mental_room_pillow");
    // The zipper is skipped if it was opened before, and the phone is then touched straight away.
    if (!player.game().events.isTriggered("mental.pillow_zipper")) player.touchPicture("pillow/zipper1.png");
    player.touchPicture("pillow/cellphone.png");
}

// Has to leave the door unlocked, as the cell's route to the hallway depends on it. A call that is
// already open cannot be answered again, so in that case the room is left and entered once more.
void hearZorev(Player& player) {
    if (!player.game().phone.isActiveCall("zorev.mental")) {
        answerCall(player);
    } else {
        // Her chain runs as the scene is entered.
        player.goTo("game.hospital.mental_room_pillow");
        player.goTo("game.hospital.mental_room");
    }
    player.settle();
}

void openLock(Player& player) {
    // Every entry sets the dial back to 0 with nothing entered.
    player.goTo("game.hospital.mental_lab_lockers");
    player.goTo("game.hospital.mental_lab_lock");
    player.settle();
    int number = 0;
    // The dial keeps its position between presses, so each turn starts from the number entered
    // last, and the first from 0.
    for (const int next : {94, 75, 3, 99}) {
        turnDialAndPress(player, number, next);
        number = next;
    }
    player.watchUntilIn("game.hospital.mental_lab_locker_open");
}

// Leaves the briefcase with exactly the four medicines of the cure, besides the things that are
// not medicines. Wrong ones are dropped first, then the missing ones are taken from the cabinet.
void fetchMedicines(Player& player) {
    player.goTo("game.hospital.mental_lab_cabinet");
    for (const std::string& item : player.game().inventory.getItems()) {
        if (!isMedicine(item) || std::ranges::find(cure, item) != cure.end()) continue;
        player.selectItem(item);
        player.touchText("Drop");
    }
    for (const char* item : cure) {
        // Skips what is already carried, so after a restart with two of the four in the briefcase
        // the other two are fetched.
        if (player.game().inventory.hasItem(item)) continue;
        player.touchPicture("cabinet/" + std::string(findMedicine(item)->file));
    }
    player.closeBriefcase();
}

void brewCure(Player& player) {
    // A restart in the middle of a burn finds the burner cold and ready to light again.
    player.goTo("game.hospital.mental_lab_burner");
    // The order of the ingredients does not matter, but their number does: a fifth drop or a
    // missing one fails the comparison. If the cure already stands ready, the burner is left alone
    // and the syringe is filled at once.
    const auto hasCure = [&] {
        const MentalLab& state = lab(player.game());
        return state.isReady && std::ranges::is_permutation(state.ingredientsFinal, cure);
    };
    if (!hasCure()) {
        for (const char* item : cure) player.useItem(item, mainBottle);
        player.useItem("Lighter", mainBottle);
        // The burn gets a limit of its own, 30,000, and the syringe waits for its end because the
        // cure gathers in the receiving bottle.
        player.watchUntil([&] { return !lab(player.game()).isBurning; }, "the drops to fall", 30'000);
    }
    player.useItem("Injection", receivingBottle);
}

void inject(Player& player) {
    player.goTo("game.hospital.mental_lab_burner");
    player.touchPicture("burner/syringe.png");
}

void readZorevsMessages(Player& player) {
    player.goTo("game.hospital.mental_lab_burner");
    const auto isOver = [&] { return player.game().events.isTriggered("mental.zorev_profit_after"); };
    while (!isOver()) {
        // The wait ends on a new message or on the closing event, whichever comes first. The event
        // is asked again afterwards, since in that case there may be no message left to read.
        player.watchUntil([&] { return isOver() || player.game().phone.hasIncomingSMS(); }, "Zorev's messages");
        if (!isOver()) readMessage(player);
    }
    player.settle();
}

// The last touch leads out of the ward to the hospital's entrance. It belongs to the leg and not
// to the routes, so no search for a way uses it.
void walkOut(Player& player) {
    player.goTo("game.hospital.mental_hallway_right");
    player.touch({252, 200});
    player.watchUntilIn("game.hospital.entrance");
}

// The cell leads to the hallway after the door is unlocked. At the lockers the puzzle decides
// between two ways: the dial while mental.lock is unfinished, the open locker once it is solved.
const RegisterRoutes routes{
    {"game.hospital.mental_room", "game.hospital.mental_room_pillow", touchAt({343, 218})},
    {"game.hospital.mental_room_pillow", "game.hospital.mental_room", backButton()},
    {"game.hospital.mental_room", "game.hospital.mental_hallway", touchAt({168, 250}), isDoorUnlocked},
    {"game.hospital.mental_hallway", "game.hospital.mental_room", backButton()},
    {"game.hospital.mental_hallway", "game.hospital.mental_hallway_left", touchAt({120, 200})},
    {"game.hospital.mental_hallway", "game.hospital.mental_hallway_right", touchAt({450, 200})},
    {"game.hospital.mental_hallway_left", "game.hospital.mental_hallway", backButton()},
    {"game.hospital.mental_hallway_left", "game.hospital.mental_utility", touchAt({155, 260})},
    {"game.hospital.mental_utility", "game.hospital.mental_hallway_left", backButton()},
    {"game.hospital.mental_hallway_right", "game.hospital.mental_hallway", backButton()},
    {"game.hospital.mental_hallway_right", "game.hospital.mental_lab_entrance", touchAt({440, 260})},
    {"game.hospital.mental_lab_entrance", "game.hospital.mental_hallway_right", backButton()},
    {"game.hospital.mental_lab_entrance", "game.hospital.mental_lab_cabinet", touchAt({166, 250})},
    {"game.hospital.mental_lab_entrance", "game.hospital.mental_lab", touchAt({404, 250})},
    {"game.hospital.mental_lab_cabinet", "game.hospital.mental_lab_entrance", backButton()},
    {"game.hospital.mental_lab", "game.hospital.mental_lab_entrance", backButton()},
    {"game.hospital.mental_lab", "game.hospital.mental_lab_burner", touchAt({130, 220})},
    {"game.hospital.mental_lab", "game.hospital.mental_lab_periodic_table", touchAt({320, 94})},
    {"game.hospital.mental_lab", "game.hospital.mental_lab_lockers", touchAt({436, 250})},
    {"game.hospital.mental_lab_burner", "game.hospital.mental_lab", backButton()},
    {"game.hospital.mental_lab_periodic_table", "game.hospital.mental_lab", backButton()},
    {"game.hospital.mental_lab_lockers", "game.hospital.mental_lab", backButton()},
    {"game.hospital.mental_lab_lockers", "game.hospital.mental_lab_lock", touchAt({280, 185}),
     [](const Game& game) { return !game.puzzles.hasFinished("mental.lock"); }},
    {"game.hospital.mental_lab_lockers", "game.hospital.mental_lab_locker_open", touchAt({282, 280}),
     solved("mental.lock")},
    {"game.hospital.mental_lab_lock", "game.hospital.mental_lab_lockers", backButton()},
    {"game.hospital.mental_lab_locker_open", "game.hospital.mental_lab_lockers", backButton()},
};

const RegisterLegs cell{400,
                        {
                            {"come round in the cell", visited("game.hospital.mental_room"), comeRound},
                            {"find the phone in the pillow", carriesPhone, takePhone},
                            {"hear Zorev open the door", isDoorUnlocked, hearZorev},
                            {"hear Zorev in the hallway", triggered("hospital.mental.zorev.hallway"),
                             [](Player& player) { player.goTo("game.hospital.mental_hallway"); }},
                        }};

// The lighter lies behind the lock, so opening the locker comes before it. The syringe and the
// lighter are both needed at the burner by the next group.
const RegisterLegs locker{410,
                          {
                              {"take a change of clothes", pickedUp("Hospital.Clothing"),
                               [](Player& player) {
                                   player.goTo("game.hospital.mental_utility");
                                   player.touchPicture("utility/clothing.png");
                               }},
                              {"take the syringe", pickedUp("Injection"),
                               [](Player& player) {
                                   player.goTo("game.hospital.mental_utility");
                                   player.touchPicture("utility/syringe.png");
                               }},
                              {"open the night shift's locker", solved("mental.lock"), openLock},
                              {"take the lighter", pickedUp("Lighter"),
                               [](Player& player) {
                                   player.goTo("game.hospital.mental_lab_locker_open");
                                   player.touchPicture("locker/lighter.png");
                               }},
                          }};

// One leg's result is the next one's material: the medicines go into the bottle, the cure into the
// syringe, and the syringe into the detective. Zorev's messages are read at the burner, where the
// injection leaves him.
const RegisterLegs remedy{420,
                          {
                              {"fetch the four medicines of the chart", carriesCure, fetchMedicines},
                              {"brew the cure and fill the syringe", isSyringeFilled, brewCure},
                              {"inject the cure", isCured, inject},
                              {"read Zorev's messages", triggered("mental.zorev_profit_after"), readZorevsMessages},
                          }};

const RegisterLegs exit{424, {{"walk out of the ward", hasLeft, walkOut}}};

}

// Turns the dial from one number to another by dragging around its button, then presses the button
// to enter the number. The button has to be in view, since its place is taken without a check, and
// from has to be the number the dial shows now.
void turnDialAndPress(Player& player, int from, int to) {
    constexpr double radius = 56, step = 12, degrees = 3.14159265358979323846 / 180;
    // A hundred numbers share the circle, 3.6 degrees each, and a higher number needs a negative
    // turn. The two corrections choose the shorter way round: from 0 to 94 gives -338.4, which
    // becomes 21.6, and from 75 to 3 gives 259.2, which becomes -100.8. A half turn always comes
    // out as 180.
    double turn = std::fmod(3.6 * (from - to), 360);
    if (turn > 180) turn -= 360;
    if (turn <= -180) turn += 360;
    const Point center = player.findPicture("lock/button.png")->center();
    // Subtracting 90 puts angle 0 at (0, -56) from the center, and angle 90 at (56, 0).
    const auto at = [&](double angle) {
        return center + Point{radius * std::cos((angle - 90) * degrees), radius * std::sin((angle - 90) * degrees)};
    };
    player.down(at(0));
    // Rounding up keeps a move at 12 degrees or less: 21.6 takes two moves of 10.8, and -100.8
    // takes nine of 11.2. The last move lands on the full turn, so no rounding error adds up. If
    // both numbers are equal there are no moves, and the division is not reached.
    const int moves = static_cast<int>(std::ceil(std::abs(turn) / step));
    for (int move = 1; move <= moves; ++move) player.move(at(turn * move / moves));
    player.up();
    player.tap(center);
}

}
