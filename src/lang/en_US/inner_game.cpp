#include "game/i18n.h"

namespace nightfolio {
namespace {

// clang-format off
const RegisterStrings intro{"lang.en_US", {
    {"Innergame.Intro.P1.1", "Long ago, the kingdom of Velderon lived in peace under the good King Kenwine III."},
    {"Innergame.Intro.P2.1", "Deep beneath the land lay the Source: an ancient light, which sees everyone."},
    {"Innergame.Intro.P2.2", "Whoever looks into it knows every secret, even those that a man keeps from himself."},
    {"Innergame.Intro.P2.3", "So the wise sealed it away, and set the Great Serpent to guard it."},
    {"Innergame.Intro.P3.1", "Then, one night, the king vanished. His brother Yar wept, and took the crown."},
    {"Innergame.Intro.P3.2", "Yar had been passed over all his life. He spoke softly, and he forgot nothing."},
    {"Innergame.Intro.P3.3", "Now he seeks the Source, and a Darkness creeps over Velderon."},
    {"Innergame.Intro.P3.4", "Only one can stop him: a humble farmer, who does not yet know who he is..."},
}};
// clang-format on

}
}
