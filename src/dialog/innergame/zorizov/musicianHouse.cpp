/*
 * Holds one conversation between three speakers as plain data, registered under a single dialog
 * name while the program's static objects are set up. It is cut into five keyed runs, and every
 * line carries its own portrait, so the speaker comes from the line and not from the key. The runs
 * answer one another: the musician's closing question is taken up by the general, whose doubt the
 * witch settles, and the two D2 runs carry on from there. Reordering lines inside a run breaks
 * that exchange.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// The portraits are compile-time constants, so they are ready before the table below is built. The
// D2 runs reuse them, which keeps a speaker's face the same in both turns.
constexpr const char* musician = "musician_face.png";
constexpr const char* general = "general_face.png";
constexpr const char* witch = "witch_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.zorizov.musicianHouse", {
    {"musician", {
        {musician, "People of Velderon! Welcome to my house. Please do not lean on the harp."},
        {musician, "There are signs that our rightful king is alive. The time has come to strike!"},
        {musician, "This brave wanderer has brought General Nathbeorn back to our side."},
        {musician, "The general has stood still for long enough, and he longs to storm the castle."},
        {musician, "We shall seize the usurper, and set the true king on his throne again."},
        {musician, "General, the army waits for your word. What do you say?"}}},
    {"general", {
        {general, "Friends, nothing would please me more. But one doubt holds me back."},
        {general, "For years the usurper has been searching for the Source. Nobody knows whether he has found it."},
        {general, "It is an amulet, older than the kingdom, and it gives its bearer boundless power."},
        {general, "He who holds the Source sees everyone, wherever they hide."},
        {general, "If he has it, we are lost. He would know our plans before we did."},
        {general, "He would know of this very gathering. He might be watching us now, through a little window."}}},
    {"witch", {{witch, "Peace, General. My cards say that he does not hold the Source. Not yet."}}},
    {"musicianD2", {
        {musician, "Then we must find it first! The Source shall be our weapon against him."},
        {musician, "But where is it hidden? Nobody can say, and I know all the songs."}}},
    {"witchD2", {
        {witch, "The cards have shown me more. Someone in this room holds the key to the chamber of the Source."},
        {witch, "\"Three rings upon a single hand, three circles round a tomb: so opens up the hidden room.\""},
        {witch, "The king's ring. My ring. The general's ring. Look at your hand, wanderer."},
        {witch, "The three rings are yours. It is you who must seek the Source. It was always you."}}},
}};
// clang-format on

}
}
