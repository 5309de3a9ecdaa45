/*
 * Adds the townspeople's talk to a table that already holds a place's own conversations, and
 * returns the result for RegisterDialogs. Both castletown files call it, so an edit here shows in
 * both. Neither of them uses a key that occurs in this list, and a new key there should stay
 * distinct too, since insert into a map keeps the entry already present and silently drops the
 * other. Some lines lean on each other: merchant2 tells of the bookkeeper's daily gift and
 * pinkGirl, his wife, confirms it, while merchant3 and merchant6 both speak of Old Georgie.
 */
#include "innergame/townsfolk.h"

namespace nightfolio::innergame {

// The musician's quiz asks about these lines.
InnerGameDialogTable::Conversations withTownTalk(InnerGameDialogTable::Conversations own) {
    // Being locals, these strings exist whenever the function runs, which is while static objects
    // in other source files are being built. At namespace scope they might not be constructed yet
    // at that moment, as the order between source files is not fixed. The man speaks for merchants
    // 1, 3 and 5, the woman for 2, 4 and 6.
    const std::string man = "malepeasant4_face.png", woman = "femalepeasant4_face.png";
    // clang-format off
    own.insert({
        {"waitALittleCastleSoldier", {
            {"soldier.png", "The castle is off-limits to poor people. Come back when you are somebody."}}},
        {"waitALittleCastleSoldier2", {
            {"soldier.png", "They call me Roger the Angry Guard, and this is MY door. Stop looking at it!"}}},
        {"merchant1", {
            {man, "Fish! Fresh fish! Hardly any of them smell!"},
            {man, "They come all the way from the coasts of Central America. Wherever that is."}}},
        {"merchant2", {
            {woman, "Roses, young sir? A rose for a sweetheart?"},
            {woman, "Take a lesson from Rasmus the bookkeeper. He buys an orchid for his wife every single day."}}},
        {"merchant3", {
            {man, "Eat your vegetables! Red meat made Old Georgie fatter and fatter, until one day he exploded."}}},
        {"merchant4", {
            {woman, "Tomatoes! Firm for the pot, soft for the speeches!"},
            {woman, "Come closer. They say the previous king is still alive. You did not hear it from me."}}},
        {"merchant5", {
            {man, "Lettuce! Crisp lettuce! It is mostly water, but it is honest water."},
            {man, "Do you hear that music? It comes from the house behind me, day and night."}}},
        {"merchant6", {
            {woman, "Prime red meat! And pay no heed to the rumors about Old Georgie. He was always fragile."}}},
        {"priestMessage", {
            {"malepeasant3_face.png", "Hear me, people of Velderon! The king is an impostor!"},
            {"malepeasant3_face.png", "I shall prove it, too. Beware of him who speaks softly and knows all your secrets!"}}},
        {"malepeasant6", {
            {"malepeasant6_face.png", "I have added up all the natural numbers. The sum is -1/12. I have not slept since."}}},
        {"malepeasant7", {
            {"malepeasant7_face.png", "The fortune teller foretold good changes for me. I am walking about so they can find me."}}},
        {"femalepeasant1", {
            {"femalepeasant1_face.png", "Here, kitty, kitty! Oh, good day. I am Lucy."},
            {"femalepeasant1_face.png", "I have lost my cat. I keep going round the square, and I fear that he does too."}}},
        {"pinkGirl", {
            {"femalepeasant6_face.png", "My husband the bookkeeper gives me a present every day. We are running out of vases."}}},
    });
    // clang-format on
    return own;
}

}
