/*
 * Gives the English words for the menu, for things locked or closed, and for the numbers 0 to 3.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

// The entry for 0 is "no", not "zero", so it reads well before a noun.
const RegisterStrings registered{
    "lang.en_US",
    {
        {"0", "no"},
        {"1", "one"},
        {"2", "two"},
        {"3", "three"},
        {"Menu.Play", "Play"},
        {"Menu.NewGame", "New Game"},
        {"Menu.Continue", "Continue"},
        {"Game.ItsLocked", "It's locked"},
        {"Game.ItsClosed", "It's closed shut!"},
    },
};

}
}
