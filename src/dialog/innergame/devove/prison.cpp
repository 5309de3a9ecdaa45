/*
 * Registers the king's side of the meeting in his cell, cut into six keys whose numbers follow the
 * talk: a wordless start, the visitor, the betrayal, the Source, the ring, and a wordless end.
 * kingD4 opens with "It is called the Source", which picks up the closing words of kingD3, so the
 * two make sense only in that order.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// prison_2.cpp repeats this image name as a literal, so renaming the picture means changing both
// places.
constexpr const char* king = "king(prisioner)_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.prison", {
    {"kingD1", {{king, "...!"}}},
    {"kingD2", {
        {king, "A visitor! Have you come to rescue me? Have you brought an army? A key? A spoon?"},
        {king, "No. I see by your face that you merely fell down the hole."}}},
    {"kingD3", {
        {king, "Know then that I am Kenwine III, the true king of Velderon. You may skip the kneeling. It is damp."},
        {king, "My brother Yar betrayed me. He keeps me in this cell, and has told my people that I am dead."},
        {king, "Only my loyal followers know the passage you came by. Fate must have counted you among them."},
        {king, "I need your help, farmer. Every soul in the kingdom is in danger."},
        {king, "Yar lets me live for one reason. He thinks I know where to find the thing he longs for."}}},
    {"kingD4", {
        {king, "It is called the Source. It sees everyone, and whoever holds it has power without limit."},
        {king, "All his life he was the brother who was passed over. With the Source he would stop at nothing."}}},
    {"kingD5", {
        {king, "Take my ring. It has grown too large for me in here."},
        {king, "Show it to General Nathbeorn, my most trusted ally. He will know by it that his king lives."},
        {king, "Now hurry, before the jailers come with what they call supper."}}},
    {"kingD6", {{king, "...!"}}},
}};
// clang-format on

}
}
