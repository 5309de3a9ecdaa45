/*
 * Registers what is said inside the musician's house: a long briefing under musician, a short
 * reminder under musicianD2, and the narrator's remarks on four things in the room. The reminder
 * restates the end of the briefing, which sends the player to the gypsy in the market, so the two
 * must keep naming the same person and place.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// waterFallMusician.cpp defines the same portrait and also has a key musicianD2, there a verse of
// the song, so a search for either finds both files.
constexpr const char* musician = "musician_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.studio.musicianHouse", {
    {"musician", {
        {musician, "At last! I had almost given up waiting. I have written two laments and most of a jig."},
        {musician, "Forgive the questions. These days even the walls take notes."},
        {musician, "You know the truth by now. The man on the throne is an impostor."},
        {musician, "We rebels have an army, and a huge one. It goes about disguised as people buying lettuce."},
        {musician, "One word would set it marching. But the man who must give that word is gone."},
        {musician, "Our general went out to cross the square one morning, and never reached the other side."},
        {musician, "Without him we are an orchestra with no conductor: loud, and going nowhere."},
        {musician, "You must help us find him. You have a gift for turning up where people have vanished."},
        {musician, "Ask the gypsy who tells fortunes in the market. If there are clues, her cards have them."}}},
    {"musicianD2", {{musician, "Ask the gypsy in the market for clues about our general. And do shut the door."}}},
    {"friedchicken", {{narrator, "A whole fried chicken. The rebellion marches on its stomach."}}},
    {"books", {{narrator, "\"Ballads for Beginners\", \"Treason in Ten Lessons\" and a book about two brothers."}}},
    {"hoven", {{narrator, "The oven is warm. Somebody has been burning letters in it, and one pie."}}},
    {"pumpkin", {{narrator, "Pumpkins. Each has been tuned to a different note."}}},
}};
// clang-format on

}
}
