/*
 * Registers the lines for the escape through the dungeon, from the king's hint about the gutter to
 * the soldier's arrest. The key kingD1 also occurs in prison.cpp with other words; the two belong
 * to different dialog names, so a key alone does not identify a conversation.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// Without quotes this is the portrait; "maskedMan" in quotes is a conversation key.
constexpr const char* maskedMan = "masked_man_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.prison_2", {
    {"kingD1", {{"king(prisioner)_face.png", "Hurry, lad! Follow the gutter. It is the only thing that ever leaves this place."}}},
    {"prisonD1", {
        {maskedMan, "You again! Why are you following me? Everywhere I go, there you are, one step behind."},
        {maskedMan, "So you have found the king. Then tell me, and quickly: are you with us?"},
        {maskedMan, "Wait. Someone is coming. We must hide. We will talk later, you and I."}}},
    {"prisonD2", {{maskedMan, "Soldiers! I will fight them as long as I can. Follow the gutter to the drain, and escape!"}}},
    {"maskedMan", {{maskedMan, "I will hold them as long as I can. Go!"}}},
    {"soldier", {{"soldier.png", "You are under arrest! And how handy: you are in the dungeon already."}}},
    {"stocks", {{narrator, "The stocks. Just my size. I did not need to know that."}}},
}};
// clang-format on

}
}
