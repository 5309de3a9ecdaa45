/*
 * Supplies the bridge keeper's greeting and the speech of the maiden in the stone, which is split
 * over four keys that read in the order diamondA to diamondD. The first ends by telling the player
 * to mark an order, and the next three name one gem each: yellow topaz, red ruby, blue sapphire.
 * The last line of diamondD repeats yellow, red, blue, so a change of order has to be made in the
 * single-gem lines and in that summary alike.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// This name stands for the portrait; the quoted "skeleton" in the table is a conversation key, so
// renaming one leaves the other untouched.
constexpr const char* skeleton = "skeleton_face.png";
constexpr const char* maiden = "virgin_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.conference.temple", {
    {"skeleton", {
        {skeleton, "A visitor! With skin on! I am Ossivar the Patient, Keeper of the Bridge. Forgive me if I do not shake."},
        {skeleton, "Nine hundred years alone with my bones! I was so bored that I invented a little game. You WILL play."}}},
    {"diamondA", {
        {maiden, "Come closer, and be not afraid. I am the Maiden in the Stone, and I have waited long for you."},
        {maiden, "It was foretold that one would come who has worn two faces, and remembers only one."},
        {maiden, "You have circled the grave, walked the dark, and outwitted the dead. You are worthy of the Source."},
        {maiden, "Kings have taken it for a sword, or a crown. It is neither. Its gift is infinite vision."},
        {maiden, "Who holds the Source sees what everyone does, behind whatever door."},
        {maiden, "He sees where they are, however far they run."},
        {maiden, "He sees what they think. Even the thoughts that they keep from themselves."},
        {maiden, "But the Great Serpent guards it, and the Serpent must have an offering."},
        {maiden, "Not this one of stone. The true one lives in YOUR world, player, in the little glass in your pocket."},
        {maiden, "It eats, and it grows, and it fears only its own tail. Let it feed well first, nine times or more."},
        {maiden, "You carry three rings, and in each ring is a gem. To the Serpent they are fruit. Mark their order."}}},
    {"diamondB", {{maiden, "First the topaz, YELLOW as a lemon, for the truth is sour."}}},
    {"diamondC", {{maiden, "Second the ruby, RED as a cherry, for there is a stone at its heart."}}},
    {"diamondD", {
        {maiden, "Last the sapphire, BLUE as a blueberry, for it stains the hand that picks it."},
        {maiden, "Yellow, red, blue, and nothing between. Feed them to the Great Serpent, and the Source is yours."}}},
}};
// clang-format on

}
}
