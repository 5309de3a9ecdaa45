#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.conference.graveyard", {
    {"witch", {{"witch_face.png", "Three rings, three circles around a tomb. Who ends where he began shall open the gloom."}}},
    {"TombA", {{narrator, "There is something odd about this tomb. It bears no name, and the ground all round it is worn smooth."}}},
    {"TombB", {{narrator, "I did it! A little dizzy, but I did it. Now to get to the bottom of this."}}},
}};
// clang-format on

}
}
