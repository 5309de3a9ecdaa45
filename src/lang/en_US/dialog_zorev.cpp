/*
 * Supplies the English text of two phone calls with Zorev. Keys under Dialog.Zorev.AboutDevove
 * belong to the first, on the dead man's life and colleagues; those under Dialog.Zorev.Devove
 * belong to the second, held after the visit to his apartment. The second call builds on facts
 * from the first, so the two have to be changed together: the first mentions the studio key that
 * Devove was lent and says to hang on to his fob, the second uses that key and has the fob wiped
 * and left behind. Lines saying that a place is on the map are only text and put nothing there.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

const RegisterStrings registered{
    "lang.en_US",
    {
        {"Dialog.Zorev.AboutDevove.Greeting",
         "Good morning, sunshine. Or good afternoon, as the rest of us call it. Are you alive?"},
        {"Dialog.Zorev.AboutDevove.Awake", "I'm awake. I wouldn't go further than that."},
        {"Dialog.Zorev.AboutDevove.Awake.REPLY", "You're standing by the bed in yesterday's shirt. I can hear it."},
        {"Dialog.Zorev.AboutDevove.Wait?", "Whoever this is, can it wait?"},
        {"Dialog.Zorev.AboutDevove.Wait?.REPLY", "It has waited eleven rings. It's been very brave."},
        {"Dialog.Zorev.AboutDevove.Kiss", "Most people wake me with a kiss."},
        {"Dialog.Zorev.AboutDevove.Kiss.REPLY", "Nobody wakes you with anything, George. That's why you have me."},
        {"Dialog.Zorev.AboutDevove.OhItsYou.REPLY",
         "It's Zorev, your favorite felon. I was up all night on that little job you gave me."},
        {"Dialog.Zorev.AboutDevove.WhatchuTalkin", "What are you talking about?"},
        {"Dialog.Zorev.AboutDevove.InfoRequested", "The job. Right. Let's hear it, starting with what it was."},
        {"Dialog.Zorev.AboutDevove.InfoRequested.Short", "Good. What did you find?"},
        {"Dialog.Zorev.AboutDevove.DontRemember", "I don't remember calling you. I don't even remember coming home."},
        {"Dialog.Zorev.AboutDevove.DontRemember.Short", "I don't remember calling you."},
        {"Dialog.Zorev.AboutDevove.OhItsYou.Drunk.REPLY",
         "Another blank? Either you were drunk or it's those pills. You lose more nights than you keep."},
        {"Dialog.Zorev.AboutDevove.OhItsYou.Sub.REPLY",
         "You wanted everything on Stephen Devove, the man with the sword in him. I have it all, down to his shoe "
         "size."},
        {"Dialog.Zorev.AboutDevove.HowDidYouGetInfo",
         "Start with where he lived. And do I want to know how you got it?"},
        {"Dialog.Zorev.AboutDevove.HowDidYouGetInfo.Short", "Where did he live, and how do you know?"},
        {"Dialog.Zorev.AboutDevove.HowDidYouGetInfo.REPLY",
         "You don't. New apartment, keycard locks, boxes still packed. It's on your map. Hang on to that fob of his."},
        {"Dialog.Zorev.AboutDevove.Wife", "Did he leave anyone behind? A wife, a girlfriend, a cat?"},
        {"Dialog.Zorev.AboutDevove.Wife.Short", "Was he married?"},
        {"Dialog.Zorev.AboutDevove.Wife.REPLY",
         "Until spring. She got the house, he got the dinosaur collection. She's been overseas since, and sounds happy "
         "about it."},
        {"Dialog.Zorev.AboutDevove.Suspects", "Who would want him dead?"},
        {"Dialog.Zorev.AboutDevove.Suspects.REPLY",
         "No debts, no enemies, no friends. The only interesting thing he ever did was work on that game."},
        {"Dialog.Zorev.AboutDevove.OtherGuys", "Three other men made that game with him. Did you look at them too?"},
        {"Dialog.Zorev.AboutDevove.OtherGuys.Short", "What about the rest of the team?"},
        {"Dialog.Zorev.AboutDevove.OtherGuys.REPLY",
         "Davad, Roberts and Vazo. I looked them up before you knew you wanted me to. Pick one."},
        {"Dialog.Zorev.AboutDevove.Davad", "Zir Davad, the writer."},
        {"Dialog.Zorev.AboutDevove.Davad.REPLY",
         "His trail just stops. No bank, no grave, not one photograph. Go gently with that one, George. For me."},
        {"Dialog.Zorev.AboutDevove.Roberts", "Zorizov Roberts, the lead programmer."},
        {"Dialog.Zorev.AboutDevove.Roberts.REPLY",
         "Rich, retired and very private. Even I can't find the house. Dov would know: he still mails him checks."},
        {"Dialog.Zorev.AboutDevove.Vazo", "Vavad Vazo, the musician."},
        {"Dialog.Zorev.AboutDevove.Vazo.REPLY",
         "Runs a recording studio, and stayed close enough to Devove to lend him a key. I've put it on your map."},
        {"Dialog.Zorev.AboutDevove.WhatWouldIDo", "What would I do without you?"},
        {"Dialog.Zorev.AboutDevove.WhatWouldIDo.REPLY",
         "Talk to yourself, mostly. Now try Devove's apartment before the police walk all over it. And eat something."},
        {"Dialog.Zorev.AboutDevove.YouGotIt", "You got it. One of the two, anyway."},
        {"Dialog.Zorev.AboutDevove.YouGotIt.REPLY", "That's my soldier. I'm never far."},
        {"Dialog.Zorev.AboutDevove.Dismissed",
         "Good kid. One of these days I should buy her dinner. First, Devove's apartment: it's on the map in my "
         "phone."},
        {"Dialog.Zorev.Devove.Greeting",
         "Done burgling? Good. I've been keeping an eye on our musician, and you may want to sit down."},
        {"Dialog.Zorev.Devove.BadNews", "Nobody ever asks me to sit down for good news. What is it?"},
        {"Dialog.Zorev.Devove.BadNews.Short", "Bad news, I take it."},
        {"Dialog.Zorev.Devove.BadNews.REPLY",
         "Vazo went into his studio last night and never came out. His phone hasn't moved an inch, and he isn't "
         "answering it."},
        {"Dialog.Zorev.Devove.BetterCheck", "Devove had a key to the studio. I'd better go."},
        {"Dialog.Zorev.Devove.BetterCheck.REPLY",
         "Go. But wipe the keycard and the fob and leave them there. You don't want a dead man's things found in your "
         "pockets."},
        {"Dialog.Zorev.Devove.OK", "OK. I was never here."},
    }};

}
}
