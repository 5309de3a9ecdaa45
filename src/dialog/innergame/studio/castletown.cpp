/*
 * Registers the general's rescue and the quiz at the musician's door, with the shared town talk
 * added by withTownTalk. The quiz draws on that talk: merchant2 answers question2 (an orchid),
 * merchant1 question3, femalepeasant1 question4, merchant3 question5 and malepeasant6 question6
 * (-1/12), so rewording one of those lines can leave a question without its clue. The questions
 * about guards, windows, the dress and the door are not answered by any line in the two lists. The
 * table holds the questions alone, not the accepted answers.
 */
#include "innergame/townsfolk.h"

namespace nightfolio::innergame {
namespace {

// Four keys use this portrait and differ little in name: witch turns the player away, witchD1
// leads up to the riddle, witchD does so again for a player who has forgotten it, and witchD2
// gives the ring. statueD2 says that the ring grows warm, so it presupposes witchD2.
constexpr const char* witch = "witch_face.png";
// Speaks the one long general conversation, whose last three lines repeat the order to kill the
// leader once, then twice, then three times, so their sequence makes the build-up.
constexpr const char* general = "general_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.studio.castletown", withTownTalk({
    {"SoldierDown", {{"soldier.png", "You are not leaving, are you? Why, the fun has only just begun."}}},
    {"witch", {{witch, "The tarot has spoken, and it will speak no more today. Even destiny has closing hours."}}},
    {"witchD1", {
        {witch, "There you are. I expected you a quarter of an hour ago."},
        {witch, "Hush. I know what you seek: a general, lost in plain sight."},
        {witch, "Today is the last day on which the spell can be broken, and only you can solve its riddle."},
        {witch, "Now hear the riddle, and hear it well."}}},
    {"witchD", {{witch, "Forgotten already? You forget a great deal, wanderer. Hear the riddle."}}},
    {"witchD2", {{witch, "Only a chosen one who wears a magic ring may solve it. Here, take mine. Now you are chosen."}}},
    {"statue", {{narrator, "The statue of a hero, perhaps. The pigeons seem to think highly of him."}}},
    {"statueD2", {
        {narrator, "The ring grows warm. Something lies at the base of the statue."},
        {narrator, "A round seal, covered in signs. It was not there before..."}}},
    {"general", {
        {general, "Air! Knees! Oh, to scratch my own nose again!"},
        {general, "I am General Nathbeorn. You have broken the spell, stranger, and I thank you."},
        {general, "Take my ring. It is the ring of leadership and courage, and I have a spare of neither."},
        {general, "We were ready to march when the usurper learned of our plan. Someone we trusted had listened well."},
        {general, "He sent a wizard to ambush me in this very square. I had only got as far as \"Halt\"."},
        {general, "But stone has time to think. War is like chess, my friend. The pawns do not matter."},
        {general, "To win the game, you must kill the leader."},
        {general, "Kill the leader."},
        {general, "Kill the leader! Kill the leader!"},
        {general, "KILL THE LEADER! KILL THE LEADER! KILL THE LEADER!"}}},
    {"questionsIntro", {
        {narrator, "A voice behind the door: \"I open only to one who really knows this town.\""},
        {narrator, "\"Answer me these questions. Three in a row, and no guessing!\""}}},
    {"question1", {{narrator, "How many guards stand at the main gate of the castle?"}}},
    {"question2", {{narrator, "What does Rasmus give his wife every day?"}}},
    {"question3", {{narrator, "Where does the fish in our market come from?"}}},
    {"question4", {{narrator, "What has Lucy lost?"}}},
    {"question5", {{narrator, "What happened to Old Georgie?"}}},
    {"question6", {{narrator, "What is the sum of all the natural numbers?"}}},
    {"question7", {{narrator, "How many of the castle's windows overlook the town?"}}},
    {"question8", {{narrator, "What color is the dress of the bookkeeper's wife?"}}},
    {"question9", {{narrator, "What color is the door that Roger guards?"}}},
    {"wrong", {{narrator, "Wrong!"}}},
    {"questionsFinal", {{"musician_face.png", "No spy of the king's ever listened so well. Welcome, friend! Come in, quickly."}}},
})};
// clang-format on

}
}
