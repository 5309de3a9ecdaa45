/*
 * Registers the three parts of the intro, spoken by the narrator, as keys instead of written-out
 * lines.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// Passed as the last argument to mark texts such as Innergame.Intro.P1.1 as string keys, not words
// to show.
constexpr bool holdsStringKeys = true;

// clang-format off
const RegisterDialogs registered{"dialog.innergame.intro", {
    {"introP1", {{narrator, "Innergame.Intro.P1.1"}}},
    {"introP2", {{narrator, "Innergame.Intro.P2.1"}, {narrator, "Innergame.Intro.P2.2"},
                 {narrator, "Innergame.Intro.P2.3"}}},
    {"introP3", {{narrator, "Innergame.Intro.P3.1"}, {narrator, "Innergame.Intro.P3.2"},
                 {narrator, "Innergame.Intro.P3.3"}, {narrator, "Innergame.Intro.P3.4"}}},
}, holdsStringKeys};
// clang-format on

}
}
