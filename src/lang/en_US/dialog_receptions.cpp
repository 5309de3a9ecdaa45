/*
 * Registers the English lines of two front desks, the nurse's and the police attendant's, as two
 * tables under one language name. Their prefixes, `Dialog.Nurse` and `Dialog.Police.Attendant`,
 * keep the keys apart. The hero's line has a plain key, a briefer wording adds `.Short`, and the
 * answer adds `.REPLY`.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

const RegisterStrings nurse{
    "lang.en_US",
    {
        {"Dialog.Nurse.Greeting1", "Yes? Can I help you?"},
        {"Dialog.Nurse.Greeting2", "One moment. There. Now, what is it?"},
        {"Dialog.Nurse.Greeting3", "If you're selling something, we have one already."},
        {"Dialog.Nurse.Greeting4", "Hello again, officer. What is it this time?"},
        {"Dialog.Nurse.Voridu", "I'm looking for a psychiatrist. Dr. Zirir Voridu."},
        {"Dialog.Nurse.Voridu.Short", "I'm looking for Dr. Voridu."},
        {"Dialog.Nurse.Voridu.REPLY",
         "I can see why. But the doctor sees nobody without a referral, and I don't discuss him with the public."},
        {"Dialog.Nurse.Voridu.Talk", "I only want to talk to him. Five minutes, about an old patient."},
        {"Dialog.Nurse.Voridu.Talk.Short", "I only want to talk to him."},
        {"Dialog.Nurse.Voridu.Talk.REPLY",
         "Talking is what he charges for. And patients are confidential, unless you're the police. Rules are rules."},
        {"Dialog.Nurse.Voridu.Police", "I'm with the police. This is an official inquiry."},
        {"Dialog.Nurse.Voridu.Police.Short", "I'm with the police."},
        {"Dialog.Nurse.Voridu.Police.REPLY",
         "Then you'll have a badge. No? We have two admirals upstairs with the same problem."},
        {"Dialog.Nurse.Voridu.Police2", "Police. Here's my badge. Never mind the name, it's a misprint."},
        {"Dialog.Nurse.Voridu.Police2.REPLY",
         "Since you have a badge: the doctor has been out all week. A family matter. If it's about a patient, I have "
         "the register."},
        {"Dialog.Nurse.Voridu.Police.Davad", "Look up Zir Davad. He was seeing Dr. Voridu in 1999."},
        {"Dialog.Nurse.Voridu.Police.Davad.Short", "What do you have on Zir Davad?"},
        {"Dialog.Nurse.Voridu.Police.Davad.REPLY",
         "Weekly sessions, then a referral, and he never came back. It doesn't say to whom. His last employer got the "
         "paperwork."},
        {"Dialog.Nurse.Zoriz", "Davad had an appointment with a Dr. Zoriz Vore. Does she work here?"},
        {"Dialog.Nurse.Zoriz.Short", "Where can I find Dr. Zoriz Vore?"},
        {"Dialog.Nurse.Zoriz.REPLY",
         "Plastic surgery, down the corridor. She has no patients today. Knock first. Funny, I'd have said that chin "
         "was one of hers."},
        {"Dialog.Nurse.Zoriz.Thanks", "Thanks. I'll knock."},
    }};

// The first greeting is for a stranger, the second for someone known. `Zevedo` is answered under
// `REPLY1`, with a number, so a lookup of plain `.REPLY` would miss it; the other two lines use
// the plain form.
const RegisterStrings police{
    "lang.en_US",
    {
        {"Dialog.Police.Attendant.Greeting1",
         "Hi there! Welcome to the precinct. Reporting a crime, or confessing to one?"},
        {"Dialog.Police.Attendant.Greeting2",
         "Oh, it's you again! We'll have to get you your own mug. What can I do for you?"},
        {"Dialog.Police.Attendant.Zevedo", "I'm here to see Detective Zevedo."},
        {"Dialog.Police.Attendant.Zevedo.REPLY1",
         "Really? Nobody ever is! His office is down the hallway. If he's face down, he's only thinking."},
        {"Dialog.Police.Attendant.Nothing", "Nothing. Just getting out of the weather."},
        {"Dialog.Police.Attendant.Nothing.REPLY", "Suit yourself."},
        {"Dialog.Police.Attendant.Thanks", "Thanks."},
        {"Dialog.Police.Attendant.Thanks.REPLY", "Anytime."},
    }};

}
}
