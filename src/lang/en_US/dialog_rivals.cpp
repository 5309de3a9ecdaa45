/*
 * Registers the English lines for a visit to Razadu Zidi's company: first the attendant who guards
 * his door, then Razadu himself. The two tables share the language name and the prefix
 * `Dialog.Rivals`, and part at the next word of the key. The hero's full line stands under the
 * plain key, a briefer wording under `.Short`, and the answer under `.REPLY`, so one answer must
 * suit both wordings. The tables tell one story: Razadu promises a box at reception, and the
 * attendant's `Razadu3.REPLY` points to it.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

// Claiming an appointment or admitting to none both end in a refusal, and both replies mention the
// police, which prepares the next claim. `Police` makes it without a badge and is sent away;
// `Police2` shows one and gets directions to the last door. `Razadu3.REPLY` is an answer with no
// hero's line beside it in this table. It speaks of Razadu's time as used up, so it belongs after
// the interview. `Police2` and `Thanks` have no `.Short`, so a lookup of one finds nothing here.
const RegisterStrings attendant{
    "lang.en_US",
    {
        {"Dialog.Rivals.Attendant.Razadu", "I'd like a word with your boss, Razadu Zidi."},
        {"Dialog.Rivals.Attendant.Razadu.Short", "I'd like to see Razadu Zidi."},
        {"Dialog.Rivals.Attendant.Razadu.REPLY", "So would a great many people. Do you have an appointment?"},
        {"Dialog.Rivals.Attendant.Razadu3.REPLY",
         "Mr. Zidi has given you all the time he has. Whatever else we had of Mr. Davad's is in that box."},
        {"Dialog.Rivals.Attendant.NoAppt", "No. I was hoping to get by on charm."},
        {"Dialog.Rivals.Attendant.NoAppt.Short", "No, I don't."},
        {"Dialog.Rivals.Attendant.NoAppt.REPLY",
         "How brave. He has ten minutes free in March. Until then he sees only investors and the police."},
        {"Dialog.Rivals.Attendant.YesAppt", "Of course. It should be under D, for Divavo."},
        {"Dialog.Rivals.Attendant.YesAppt.Short", "Yes, of course."},
        {"Dialog.Rivals.Attendant.YesAppt.REPLY",
         "I write this book myself, sir, in ink. You are not in it. Short of a police badge, nothing gets past it."},
        {"Dialog.Rivals.Attendant.Police", "I don't need one. I'm with the police."},
        {"Dialog.Rivals.Attendant.Police.Short", "This is police business."},
        {"Dialog.Rivals.Attendant.Police.REPLY",
         "The police carry badges. Do come back when you have remembered where you left yours."},
        {"Dialog.Rivals.Attendant.Police2", "Here's my appointment. It's made of tin, and the city issued it."},
        {"Dialog.Rivals.Attendant.Police2.REPLY",
         "Mr. Zidi always has time for a badge. Along the hallway, the last door. Try to look impressed: it speeds "
         "things up."},
        {"Dialog.Rivals.Attendant.Thanks", "Thank you. I'll do my best."},
        {"Dialog.Rivals.Attendant.Thanks.REPLY", "I'm sure."},
    }};

// Apart from the greeting, each topic has all three keys. Longer keys nest: `Company` leads to
// `Outsourcing`, `Apps` and `Games`, and `Davad` to `Work`, `Sorry` and `Capable`. Follow-ups lean
// on earlier answers, so they change together: `Company.REPLY` says "four continents", and
// `Outsourcing` picks those words up. `Capable` counts three dead men, a number to keep in step
// with the plot. Where a text is split over two literals, the first ends in a space, without which
// "the" and "voice" in the greeting would run together.
const RegisterStrings razadu{
    "lang.en_US",
    {
        {"Dialog.Rivals.Razadu.Greeting1",
         "Razadu Zidi. But you knew that. Now, have we met? I don't know the face, and yet I could swear I know the "
         "voice."},
        {"Dialog.Rivals.Razadu.NotMet", "I don't think so. I'm looking into the murders at Doz Eroz."},
        {"Dialog.Rivals.Razadu.NotMet.Short", "I don't think we've met."},
        {"Dialog.Rivals.Razadu.NotMet.REPLY",
         "Dreadful business. I sent an enormous wreath, with our logo. Ask me anything: I am at my best under "
         "questioning."},
        {"Dialog.Rivals.Razadu.Company", "Tell me about Rarudi Zadar Ivur. What is it you do here?"},
        {"Dialog.Rivals.Razadu.Company.Short", "Tell me about your company."},
        {"Dialog.Rivals.Razadu.Company.REPLY",
         "We succeed, mostly. Three hundred people on four continents, and I have never had to meet any of them."},
        {"Dialog.Rivals.Razadu.Company.Outsourcing", "Four continents. So somebody else does the work?"},
        {"Dialog.Rivals.Razadu.Company.Outsourcing.Short", "You outsource the work?"},
        {"Dialog.Rivals.Razadu.Company.Outsourcing.REPLY",
         "Genius in one time zone, labor in all the others. Dov keeps his people where he can shout at them, and look "
         "at them now."},
        {"Dialog.Rivals.Razadu.Company.Apps", "I hear the money is in telephones these days."},
        {"Dialog.Rivals.Razadu.Company.Apps.Short", "Do you make phone apps?"},
        {"Dialog.Rivals.Razadu.Company.Apps.REPLY",
         "Ninety of them! One is a flashlight with a subscription. I wept when I thought of it."},
        {"Dialog.Rivals.Razadu.Company.Games", "And games? Some say yours look a lot like Doz Eroz's."},
        {"Dialog.Rivals.Razadu.Company.Games.Short", "What about your games?"},
        {"Dialog.Rivals.Razadu.Company.Games.REPLY",
         "Ideas are pigeons, detective. They land where the crumbs are. Come to the conference: I unveil the next one "
         "myself."},
        {"Dialog.Rivals.Razadu.Dov", "How do you get along with Dov Rivaz? I hear there are lawyers."},
        {"Dialog.Rivals.Razadu.Dov.Short", "What do you think of Dov Rivaz?"},
        {"Dialog.Rivals.Razadu.Dov.REPLY",
         "He sues me every spring. But why would I kill his people? Every corpse lifts his shares. Ask who has been "
         "buying them."},
        {"Dialog.Rivals.Razadu.Davad", "A man named Zir Davad came to work for you after he left Doz Eroz."},
        {"Dialog.Rivals.Razadu.Davad.Short", "You employed Zir Davad."},
        {"Dialog.Rivals.Razadu.Davad.REPLY",
         "Zir! I hired him to annoy Dov, and he turned out to be brilliant. He used to sit just the way you're "
         "sitting."},
        {"Dialog.Rivals.Razadu.Davad.Work", "What was he like to work with?"},
        {"Dialog.Rivals.Razadu.Davad.Work.Short", "What was his work like?"},
        {"Dialog.Rivals.Razadu.Davad.Work.REPLY",
         "Whatever we asked for, he wrote the same story: a soldier, and a girl he is too late to save. Awkward, in a "
         "golf game."},
        {"Dialog.Rivals.Razadu.Davad.Sorry", "He told Dov they would all be sorry. Did he talk like that here?"},
        {"Dialog.Rivals.Razadu.Davad.Sorry.Short", "Did he ever make threats?"},
        {"Dialog.Rivals.Razadu.Davad.Sorry.REPLY",
         "Only on Thursdays, after his psychiatrist. He went in sad and came out furious. Then one Friday he never "
         "came at all."},
        {"Dialog.Rivals.Razadu.Davad.Capable", "Three men are dead. Is Davad capable of that?"},
        {"Dialog.Rivals.Razadu.Davad.Capable.Short", "Could he kill a man?"},
        {"Dialog.Rivals.Razadu.Davad.Capable.REPLY",
         "Zir? He carried spiders out to the parking lot. But there were days when he didn't answer to his name, so "
         "who can say?"},
        {"Dialog.Rivals.Razadu.Storage", "One more thing. When Davad vanished, did he leave anything behind?"},
        {"Dialog.Rivals.Razadu.Storage.Short", "Did Davad leave anything behind?"},
        {"Dialog.Rivals.Razadu.Storage.REPLY",
         "A box. We keep everything, in case it becomes valuable. I'll have it brought to reception for you."},
        {"Dialog.Rivals.Razadu.Thanks", "Thank you, Mr. Zidi. I'll see myself out."},
        {"Dialog.Rivals.Razadu.Thanks.Short", "Thanks for your time."},
        {"Dialog.Rivals.Razadu.Thanks.REPLY", "The pleasure was yours."},
    }};

}
}
