#include "innergame/townsfolk.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.office.castletown", withTownTalk({
    {"townEvent1", {
        {"witch_face.png", "You there, wanderer! The cards told me you would come. Follow me to my table!"}}},
    {"witch", {{"witch_face.png", "Your princess is late, but your destiny is on time. Sit down, and learn it."}}},
    {"statue", {{narrator, "The statue of a hero, perhaps. He looks as though he was about to say something."}}},
})};
// clang-format on

}
}
