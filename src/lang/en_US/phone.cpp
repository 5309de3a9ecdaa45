/*
 * Gives the English captions for a running and an ended call.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

const RegisterStrings registered{
    "lang.en_US",
    {
        {"Phone.ActiveCall", "ACTIVE CALL"},
        {"Phone.CallEnded", "CALL ENDED"},
    },
};

}
}
