/*
 * Supplies the English text of the confrontation with Voridu as pairs of key and text, filed under
 * one language name. Nothing here chooses, orders or shows a line. The table is an object at
 * namespace scope, so it is built during static initialisation and no function of this file has to
 * be called. The unnamed namespace keeps the name registered local, which lets the other language
 * files use the same name without a clash. Keys have to match what the callers ask for, letter by
 * letter, while a text can be reworded as long as the lines around it still make sense.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

const RegisterStrings registered{
    "lang.en_US",
    {
        {"Dialog.Mansion.Voridu.Greeting",
         "Yes. It was I. Do stand still, John. We have a little time left in the hour, and you have made such "
         "progress."},
        {"Dialog.Mansion.Voridu.ShouldKnown", "I should have known."},
        {"Dialog.Mansion.Voridu.ShouldKnown.REPLY", "You did know, twice. We discussed it, and I adjusted your dose."},
        {"Dialog.Mansion.Voridu.Happening", "This isn't happening."},
        {"Dialog.Mansion.Voridu.Happening.REPLY",
         "A reasonable doubt, in your case. But I assure you that the revolver is not a symptom."},
        {"Dialog.Mansion.Voridu.YouWillPay", "Six people, Doctor. You're going to pay for every one of them."},
        {"Dialog.Mansion.Voridu.YouWillPay.Short", "You'll pay for this."},
        {"Dialog.Mansion.Voridu.YouWillPay.REPLY",
         "On the contrary. At this morning's share price, I am going to be paid."},
        {"Dialog.Mansion.Voridu.Dialog1",
         "I have listened to you for years. Now you will listen to me. There was once a man who had two sons, and "
         "loved one."},
        {"Dialog.Mansion.Voridu.GetOnWithIt", "Skip to the part where you shoot me."},
        {"Dialog.Mansion.Voridu.GetOnWithIt.REPLY",
         "Always in such a hurry to be punished. We never did get to the bottom of that."},
        {"Dialog.Mansion.Voridu.Bible", "Cain and Abel. I've read it."},
        {"Dialog.Mansion.Voridu.Bible.REPLY",
         "Then you will recall that Cain lived to a great age and founded a city."},
        {"Dialog.Mansion.Voridu.Jealousy", "All this because you were jealous?"},
        {"Dialog.Mansion.Voridu.Jealousy.REPLY",
         "Jealousy is the fear of losing something. I was never given anything to lose. The word you want is envy."},
        {"Dialog.Mansion.Voridu.Dialog2",
         "Dov got our father's name, his house and his fortune. I was the housekeeper's boy. I got a handshake. I ask "
         "only for justice."},
        {"Dialog.Mansion.Voridu.NotTheStory", "That's not the whole story."},
        {"Dialog.Mansion.Voridu.NotTheStory.REPLY",
         "No. You wrote the rest yourself: the king, the brother, the stolen crown. I may have suggested it."},
        {"Dialog.Mansion.Voridu.Bullshit", "Justice? Bullshit. It's money."},
        {"Dialog.Mansion.Voridu.Bullshit.REPLY",
         "A great deal of money. Each funeral doubled the shares, and I am the next of kin. One may be both right and "
         "rich."},
        {"Dialog.Mansion.Voridu.RayWasBetter", "Your father picked the better son."},
        {"Dialog.Mansion.Voridu.RayWasBetter.REPLY",
         "That was meant to make my hand shake. It was well chosen. Please do not do it again."},
        {"Dialog.Mansion.Voridu.Dialog3",
         "I lacked only a murderer. Then the army sent me Sergeant Dore, who was Zir Davad on some days, and on others "
         "nobody at all."},
        {"Dialog.Mansion.Voridu.YouUsedMe", "I came to you for help, and you used me."},
        {"Dialog.Mansion.Voridu.YouUsedMe.REPLY",
         "I did help. I found you a new face, a new name and a trade. I even recommended you to my brother."},
        {"Dialog.Mansion.Voridu.ForYourPurpose", "So that I'd be seen beside every corpse."},
        {"Dialog.Mansion.Voridu.ForYourPurpose.REPLY",
         "With Davad's grudge, Davad's shares and no memory of your evenings. You have been hunting yourself, and very "
         "ably."},
        {"Dialog.Mansion.Voridu.GetOnWithIt2", "And how does the story end?"},
        {"Dialog.Mansion.Voridu.GetOnWithIt2.REPLY",
         "An escaped patient kills his last victim, then turns on his doctor, who is obliged to fire. Have you any "
         "questions?"},
        {"Dialog.Mansion.Voridu.NotGetAway", "You won't get away with it."},
        {"Dialog.Mansion.Voridu.NotGetAway.REPLY", "It will be my word against your file. And I wrote your file."},
        {"Dialog.Mansion.Voridu.Riddles", "Why the riddles? Why the game?"},
        {"Dialog.Mansion.Voridu.Riddles.REPLY",
         "Only its author could solve them. Each one you finished was a page of your confession."},
        {"Dialog.Mansion.Voridu.SurviveFire",
         "The bomb at the conference nearly killed me. Where would your story have been then?"},
        {"Dialog.Mansion.Voridu.SurviveFire.Short", "What if I had died in the fire?"},
        {"Dialog.Mansion.Voridu.SurviveFire.REPLY",
         "Who do you suppose sent the message telling you to leave? I have always taken the greatest care of you."},
        {"Dialog.Mansion.Voridu.HospitalEscape", "You let me escape from the hospital."},
        {"Dialog.Mansion.Voridu.HospitalEscape.REPLY",
         "A phone under a pillow, a door left on the latch. You could hardly murder Dov from a locked cell."},
        {"Dialog.Mansion.Voridu.ZorevEscape", "No. It was Zorev who got me out."},
        {"Dialog.Mansion.Voridu.ZorevEscape.REPLY",
         "Zorev died in the war, John, with your hand over the wound. What you hear is guilt, and forty milligrams "
         "twice a day."},
        {"Dialog.Mansion.Voridu.NotDrugged", "I'm off your drugs. And I can still see her."},
        {"Dialog.Mansion.Voridu.NotDrugged.REPLY", "Indeed? And where is she now?"},
    }};

}
}
