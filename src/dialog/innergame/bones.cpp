/*
 * Hands the bone game's spoken lines to RegisterDialogs while static objects are being built,
 * keyed by short names under dialog.innergame.bones. The welcome spells out the rules: three
 * baskets, any number of bones from one basket, and whoever takes the last bone loses, so a change
 * of rules must reach this text too. Numbered keys are variants of one remark, and the groups
 * differ in size: youWin ends at 3, while yourTurn, yourTurnB and youLoose run to 4.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

constexpr const char* skeleton = "skeleton_face.png";
// Shared by youLoose2 and youLoose3, so an edit here changes what both say.
constexpr const char* oneBoneLeft =
    "The last bone is yours, and the rest of yours are mine! Oh, get up. We shall play again.";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.bones", {
    {"bones-welcome", {
        {skeleton, "Behold: three baskets of bones. Do not ask whose. They lost."},
        {skeleton, "Touch as many bones as you like, all in ONE basket, then press the green seal to take them."},
        {skeleton, "Then I take some, then you, and so on. Whoever takes the LAST bone loses."},
        {skeleton, "Win, and you may pass. Lose, and you die. Guests first!"}}},
    {"yourTurn1", {{skeleton, "Your turn. Take your time. I have nothing else."}}},
    {"yourTurn2", {{skeleton, "Your move, fleshling."}}},
    {"yourTurn3", {{skeleton, "There. Now you. Mind that one, it was a bishop."}}},
    {"yourTurn4", {{skeleton, "Go on. Try to read my face."}}},
    {"yourTurnB1", {{skeleton, "Ha! And they say that I am the one with the empty skull."}}},
    {"yourTurnB2", {{skeleton, "The last hero made that very move. You are holding his shin."}}},
    {"yourTurnB3", {{skeleton, "Bold! I would raise an eyebrow, if the rats had left me one."}}},
    {"yourTurnB4", {{skeleton, "Is that your move? I shall try to stop grinning. No, I cannot."}}},
    {"youLoose1", {{skeleton, "One bone left, and it is yours. You are dead! It is not so bad. Again?"}}},
    {"youLoose2", {{skeleton, oneBoneLeft}}},
    {"youLoose3", {{skeleton, oneBoneLeft}}},
    {"youLoose4", {{skeleton, "I win! You have lost to me before, you know. You never remember. Once more!"}}},
    {"youWin1", {{skeleton, "The last bone... MINE? Nine hundred years unbeaten! I am going to pieces!"}}},
    {"youWin2", {{skeleton, "No! You COUNTED! What manner of hero counts?"}}},
    {"youWin3", {{skeleton, "Beaten at my own game, by a farmer! Pass, then, and may your knees creak forever!"}}},
}};
// clang-format on

}
}
