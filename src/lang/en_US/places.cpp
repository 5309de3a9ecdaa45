/*
 * Supplies the English remarks on things in the apartment and the office, and one side of a phone
 * call about a later murder. Each group is an object of its own, built during static
 * initialisation in the order written here. They share one unnamed namespace, so each needs a
 * different variable name. The middle parts of a key give the place and the thing, and the text is
 * the thought that goes with it.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

// These are first-person thoughts of the man who lives here, so a new entry should keep his voice.
// The Desk entries go one level deeper, with one key for each thing lying on the desk.
const RegisterStrings apartment{
    "lang.en_US",
    {
        {"Apartment.Walls", "The walls are peeling and cracking"},
        {"Apartment.Chair", "My only and very uncomfortable chair"},
        {"Apartment.Raining", "It's pouring outside..."},
        {"Apartment.Floor", "I need to clean this floor"},
        {"Apartment.Desk.Medication", "My anxiety medication. I could use one right now."},
        {"Apartment.Desk.Money", "This is all the money I have right now."},
        {"Apartment.Desk.Smoke", "I should quit."},
        {"Apartment.Desk.Food", "Unfinished food from two days ago. I will clean that up eventually."},
        {"Apartment.Desk.Article", "A great article that I will read some day."},
        {"Apartment.Desk.SciFi", "Good sci-fi. Unfortunately I don't understand it much."},
        {"Apartment.Desk.Vacation",
         "I need a vacation. Unfortunately, I can't afford it right now. That's why I need to work on a new case as "
         "soon as possible."},
    },
};

// Several entries are clues that depend on each other. The keys missing from the keyboards in
// Cubicles.Keys turn up again in Devove.Keys1, with a line of blood for each, and Keys2 quotes the
// message. Game2 and Dov.NiceOffice hint that the speaker knows more than he remembers, so a
// plainer wording would lose part of the plot.
const RegisterStrings office{
    "lang.en_US",
    {
        {"Office.Entrance.Nice", "Nice building!"},
        {"Office.Entrance.Raining", "It's coming down strong. I should get going!"},
        {"Office.Elevator.Garbage", "It's empty"},
        {"Office.TopFloor.Plant", "What a weird-looking plant"},
        {"Office.Cubicles.Keys", "Some keys have been removed from these keyboards"},
        {"Office.Cubicles.Drawers", "These drawers are locked. I don't think there's anything important inside anyway"},
        {"Office.Cubicles.Chair", "The chair has some blemishes. I think it was moved during the struggle"},
        {"Office.Cubicles.Painting", "It's a cool painting. There is something about the person's position."},
        {"Office.Cubicles.Game", "Somebody left a game running. It wasn't the dead man."},
        {"Office.Cubicles.Game2", "I never play these things. So why do my thumbs know the way?"},
        {"Office.Cubicles.Devove.Struggle", "He put up a fight. A short one."},
        {"Office.Cubicles.Devove.Stab", "One thrust, and no second thoughts. Who brings a sword to an office?"},
        {"Office.Cubicles.Devove.Position",
         "Nobody falls like that. He was arranged, sword and all, for someone to find."},
        {"Office.Cubicles.Devove.Keys1",
         "The missing keys, and a line of blood for each. The killer left me a spelling test."},
        {"Office.Cubicles.Devove.Keys2", "'Complete the code.' A hard way to remind a man of his deadline."},
        {"Office.Dov.NiceOffice", "My apartment would fit in here twice. Why do I know where the light switch is?"},
        {"Office.Dov.NiceDesk", "A year of my rent, and not a scratch on it. The work gets done elsewhere."},
        {"Office.Dov.Laptop", "Dov's laptop. Locked, like everything he owns."},
        {"Office.Dov.Photo", "A photo he can't stand to look at and can't throw away. I have a head full of those."},
        {"Office.Dov.Letter", "Angry enough to tear it up, worried enough to keep the pieces. Let's see why."},
    },
};

// One side of a call in three numbered parts, where the listener's words are only implied by the
// answers. Part 2 relies on the game left running in the office, and its "count to three" has to
// agree with the number of bodies found by then.
const RegisterStrings zorizov{
    "lang.en_US",
    {
        {"Caption.Zevedo.Zorizov.Call.1",
         "Yes, Captain. Roberts, the lead programmer. In his own garage. No, he won't be making a statement."},
        {"Caption.Zevedo.Zorizov.Call.2",
         "Same company, same damned game left running. I can count to three, Captain, even at this hour."},
        {"Caption.Zevedo.Zorizov.Call.3",
         "I'll call you back. That private eye just turned up. He always does, right after the body."},
    },
};

}
}
