#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// clang-format off
const RegisterDialogs registered{"dialog.innergame.office.myhouse", {
    {"mailDeliver", {
        {narrator, "Knock, knock, knock!"},
        {"postman.png", "Royal post! A letter for the farmer, and it smells of roses. I'll slip it under the door."}}},
    {"princessLetter", {
        {"princess_face.png", "My dear friend: my uncle holds his great celebration today. Do come. I cannot bear it alone."},
        {"princess_face.png", "Meet me in the castle town, by the fortune teller's magical table. Tell no one."},
        {"princess_face.png", "Ever yours, Princess Kila."}}},
    {"vessel", {{narrator, "Grandmother's urn. Either her honey is in it, or she is."}}},
    {"closet", {{narrator, "Seven tunics, all alike. There is no time to change."}}},
    {"plates", {{narrator, "Unwashed dishes. I do not remember eating half of those meals."}}},
    {"stove", {{narrator, "The fire is burning. Odd. I do not recall lighting it."}}},
    {"grainbags", {{narrator, "Grain for the castle. The new king takes nine sacks out of every eight."}}},
    {"pumpkins", {{narrator, "My finest pumpkins, bound for the royal kitchens."}}},
    {"watermelon", {{narrator, "A watermelon for the king's table. May he swallow a pip."}}},
    {"vazo", {{narrator, "A vase. Other heroes would smash it for coins, but I have to live here."}}},
    {"bags", {{narrator, "More goods for the castle. The cart comes tomorrow."}}},
    {"tools", {{narrator, "A hoe, a rake and a spade. No sword. I have never needed one."}}},
    {"dinnerTable", {{narrator, "I always lay the table for two. I could not tell you why."}}},
}};
// clang-format on

}
}
