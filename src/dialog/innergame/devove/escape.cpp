#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.escape", {
    {"story", {
        {narrator, "Down the drain you go, a long, long way, until the castle spits you into the river."},
        {"soldier.png", "There he is, in the water! After him! No, along the bank, you fool. We are wearing iron."}}},
    {"instructions", {{narrator, "Outrun the guards! Swipe up or down across the screen to swim, and mind the rocks."}}},
}};
// clang-format on

}
}
