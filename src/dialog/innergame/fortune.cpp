/*
 * Registers the fortune teller's reading of four cards. Each card has an announcement,
 * fortune-card-N, and a reading, fortune-card1-N, so the keys differ by one character and are easy
 * to swap: fortune-card-2 says the second card is what you seek, and fortune-card1-2 shows the Sun
 * and speaks of the truth. The numbers also carry the sense from card to card, as "he" in
 * fortune-card-4 is the person introduced by fortune-card-3. A wrong pick has two parts, the
 * doubtful fortune-not-card1 and fortune-not-card, which reveals the Fool and promises another
 * try.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// The one speaker in the table. Her praise in fortune-card-3 and fortune-card-4 fits only a card
// that was followed through a shuffle, not one freely chosen. In fortune-done she says the enemy's
// name in two separate lines, so a change must reach both.
constexpr const char* witch = "witch_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.fortune", {
    {"fortune-welcome", {
        {witch, "Sit, wanderer. No, not there, that is the cat's. I have been expecting you for some time."},
        {witch, "This deck is your life: all who walk through it, and all that befalls you. It is thinner than most."}}},
    {"fortune-choose-inst", {{witch, "Choose a card. Do not think. Your hand knows things that you do not."}}},
    {"fortune-follow-inst", {{witch, "This card has chosen you. Keep your eye on it while I shuffle, and do not blink."}}},
    {"fortune-find-your-card", {{witch, "Now, wanderer: where is your card?"}}},
    {"fortune-card-1", {{witch, "The first card is you yourself."}}},
    {"fortune-card-2", {{witch, "The second card is that which you seek."}}},
    {"fortune-card-3", {{witch, "Well followed. The third card is the one who holds most sway over you."}}},
    {"fortune-card-4", {{witch, "Sharp eyes. The last card is what he wants."}}},
    {"fortune-card1-1", {
        {witch, "Justice! You are one who asks questions, and weighs what the guilty leave behind."},
        {witch, "You carried a sword once. There was someone whom it could not save."},
        {witch, "And see, she is blindfolded. The knot is at the back, where she could reach it if she wished."},
        {witch, "You say that you are only a farmer? Yes. I am sure that is what you remember."}}},
    {"fortune-card1-2", {
        {witch, "The Sun, but upside down. You seek the truth, and want it brought to light."},
        {witch, "You will find it, too. But this sun rises behind you."},
        {witch, "However far you chase the shadow on the road, it will be your own that you see."}}},
    {"fortune-card1-3", {
        {witch, "The Devil. Yours wears no horns. He speaks softly, and he never hurries."},
        {witch, "You have told him everything, and thanked him for listening."},
        {witch, "See the little people on his strings? They believe that they are dancing."}}},
    {"fortune-card1-4", {
        {witch, "Death. I tell most customers that it only means change."},
        {witch, "It does not mean change. He has had one already, and he has made a list."}}},
    {"fortune-not-card1", {{witch, "That one? You are certain? Well, let us see."}}},
    {"fortune-not-card", {
        {witch, "The Fool! He too was looking the other way. Observe the cliff."},
        {witch, "Fate will not be read by those who do not attend. We shall try again."}}},
    {"fortune-done", {
        {witch, "The cards are spent. Hear my warning: your enemy has two faces, and one of them is kind."},
        {witch, "And I am not speaking to the farmer now. I am speaking to you, there, behind the glass."},
        {witch, "The name of your enemy is MIRAX."},
        {witch, "Remember it, for that name is the key: MIRAX."}}},
}};
// clang-format on

}
}
