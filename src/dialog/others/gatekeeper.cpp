/*
 * Supplies what conversations at a guarded door share: a greeting, a badge claim that depends on
 * the inventory, and a delayed goodbye.
 */
#include "dialog/others/gatekeeper.h"

#include "game/dialog/dialog_overlay.h"
#include "game/game.h"
#include "game/i18n.h"
#include "game/inventory/inventory.h"
#include "game/ui/ui.h"

namespace nightfolio {

std::string Gatekeeper::greeting(const std::string& shownBadgeEvent) const {
    // The key is written out in full, so a class that set another prefix with useStrings still
    // greets from these strings.
    const int number = game.events.isTriggered(shownBadgeEvent) ? 4 : game.random.integer(1, 3);
    return game.i18n._("Dialog.Nurse.Greeting" + std::to_string(number));
}

Question Gatekeeper::claimToBePolice(const std::string& key, const std::string& shownBadgeEvent,
                                     const std::string& passage) {
    if (!game.inventory.hasItem("PoliceBadge")) return answered(key);
    return question(key + "2").labelled(line(key + ".Short")).leadingTo(passage).whenAsked([this, shownBadgeEvent] {
        game.events.trigger(shownBadgeEvent);
    });
}

Question Gatekeeper::wantNothing() {
    return answered("Nothing").inGroup("all").takingOver([this] { closeSoon(); });
}

void Gatekeeper::closeSoon() {
    // Capturing game instead of this keeps the delayed call independent of the dialog object.
    game.ui.timeline.after(partingTime, [&game = game] { game.dialog.close(); });
}

}
