/*
 * Registers the English lines of two talks with Dov, keyed `Studio` and `Hospital`, as pairs of
 * key and text. In each, Dov greets, the hero answers, and a key ending in `.REPLY` holds what Dov
 * says back.
 */
#include "game/i18n.h"

namespace nightfolio {
namespace {

// The four `Where` lines share one reply, which has to fit after any of them. `Studio.OK` has no
// reply, while `Hospital.OK` does. Long texts are adjacent literals that the compiler joins, so
// the space before the break must stay: "the " and "address" give "the address".
const RegisterStrings registered{
    "lang.en_US",
    {
        {"Dialog.Dov.Studio.Greeting",
         "Divavo! I'm paying you by the day and I haven't had a word for my money. Where are you?"},
        {"Dialog.Dov.Studio.Where.1", "At Vazo's studio. He's dead, Dov."},
        {"Dialog.Dov.Studio.Where.2", "Earning my fee. It isn't pretty."},
        {"Dialog.Dov.Studio.Where.3", "In a soundproof room with a corpse."},
        {"Dialog.Dov.Studio.Where.4", "One step behind your killer."},
        {"Dialog.Dov.Studio.Where.REPLY",
         "Save it for the report. Whatever you've got there isn't going anywhere, and I've got something worse."},
        {"Dialog.Dov.Studio.Happened", "Worse? What happened?"},
        {"Dialog.Dov.Studio.Happened.REPLY",
         "Zorizov Roberts. There are police all over his lawn and nobody will tell me why. I'm sending you the "
         "address. Go!"},
        {"Dialog.Dov.Studio.OK", "I'll find a taxi."},
        {"Dialog.Dov.Hospital.Greeting",
         "Divavo, the shares are up forty percent and I've never felt so sick. Tell me you're doing something."},
        {"Dialog.Dov.Hospital.Working", "I'm working on it. Everyone I want to talk to keeps dying first."},
        {"Dialog.Dov.Hospital.Working.Short", "I'm working on it."},
        {"Dialog.Dov.Hospital.Working.REPLY",
         "Then talk to me while you can. I'm at the conference center, being eaten by reporters. Come and get me out."},
        {"Dialog.Dov.Hospital.OK", "All right. Stay where people can see you."},
        {"Dialog.Dov.Hospital.OK.REPLY", "There are nine cameras on me. It's on your map. Move!"},
    }};

}
}
