#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.office.world", {
    {"welcomeToCastleSoldier", {
        {"soldier.png", "We guard this gate against intruders. Are you an intruder? No? Then in you go."}}},
    {"welcomeToCastleSoldier2", {
        {"soldier.png", "Roast boar, jugglers, dancing... and who stands outside and smells it all? I do."}}},
    {"noPassSoldier", {{"soldier.png", "Halt! This road is closed by order of the king. Turn back, farmer."}}},
    {"chicken", {{"chicken_face.png", "Cluck. Cluck cluck. Ba-GAWK!"}}},
    {"cows", {{"cow_face.png", "Moooooo."}}},
    {"houseAdvice", {{narrator, "The farmer's house. Kindly do not chase the chicken."}}},
    {"southAdvice", {{narrator, "North: the castle.</n>South: uncharted land."}}},
    {"cementeryAdvice", {{narrator, "North: the cemetery.</n>South: the castle."}}},
    {"eastAdvice", {{narrator, "East: the waterfall.</n>West: the castle."}}},
}};
// clang-format on

}
}
