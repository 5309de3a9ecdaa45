#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.palace", {
    {"guardsIntro", {{narrator, "Do not get too close to the guards. They see three paces ahead, and nothing to either side."}}},
    {"guards", {{"soldier.png", "Halt! You are under arrest, by order of the king!"}}},
    {"realIntruder", {{narrator, "Someone is creeping down the corridor. That must be the real intruder."}}},
    {"realIntruder2", {{narrator, "There he is again! The real intruder!"}}},
    {"mirror", {{narrator, "For a moment the face in the glass was not mine."}}},
    {"bed", {{narrator, "Under the bed is the first place they would look."}}},
    {"coveredPortrait", {{narrator, "The late King Kenwine, under a black cloth. Nobody I know saw the funeral."}}},
    {"usurperPortrait", {{narrator, "King Yar the Modest. And beside him, King Yar the Modest."}}},
    {"throne", {{narrator, "There are three cushions on the seat. It was made for a bigger man."}}},
    {"banquet", {{narrator, "Forty courses. I grew about thirty of them."}}},
    {"cake", {{narrator, "The icing says LONG LIVE THE KING. It does not say which."}}},
    {"stew", {{narrator, "One small bowl is set aside, marked DOWNSTAIRS. The castle has no downstairs."}}},
    {"taxes", {{narrator, "The harvest tax, the rain tax, and the tax on asking about taxes."}}},
    {"dutyRoster", {{narrator, "Standing orders: WALK. TURN. WALK. DO NOT LOOK SIDEWAYS."}}},
    {"book", {{narrator, "'Of the Source, Which Sees Everyone.' The last page has been torn out."}}},
    {"globe", {{narrator, "Velderon, and a great deal of sea. The rest seems never to have been finished."}}},
}};
// clang-format on

}
}
