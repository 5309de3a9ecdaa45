/*
 * Holds the texts and picture places of the catalogue as constant data. The catalogue scene takes
 * its page count from the array and reads page n from entry n - 1, with a picture file named by
 * the same n. The order of the entries is therefore tied to the image files, and to the number 4
 * by which that scene knows the cancelled game.
 */
#pragma once

#include <array>

#include "game/types.h"

namespace nightfolio {

/// One page of the catalogue in Dov's office.
struct CatalogFile {
    const char* title;
    const char* date;
    // Printed as it stands, so the brackets and the word "Status" are part of the text.
    const char* status;
    // Measured on the page, whose folder picture fills the canvas.
    Box picture;
    // Wrapped to a width of 304 from y 85 down. The highest picture starts at y 117, so a longer
    // text could run into it.
    const char* summary;
    /// What the detective makes of it.
    const char* comment;
};

// The size is written out: a seventh entry does not compile until it is raised, and a missing one
// would leave null texts.
inline constexpr std::array<CatalogFile, 6> gameCatalog{{
    {"The Lizard and the Princess",
     "12/24/1999",
     "Status: commercial losses",
     {104, 144, 424, 92},
     "A witch turns a vain prince into a lizard. He has three days to find true love, and he cannot stop eating flies.",
     "I think I played this once. I could have sworn he was a frog. I hated it either way."},
    {"The Space Crusade",
     "4/12/2000",
     "(Status: low earnings)",
     {163, 140, 366, 96},
     "Pirates are wreaking havoc across the galaxy. One pilot stands in their way, through forty levels of space.",
     "Fly right, shoot everything. That was stale before they wrapped it."},
    {"The Order of the Red Dragon",
     "6/1/2001",
     "(Status: commercial losses)",
     {303, 135, 242, 101},
     "Ninjas have stolen the emperor's treasure. His last loyal guard must win it back, one coin at a time.",
     "Never played it. Going by the cover, that's one thing I did right."},
    {"The Source and the Darkness",
     "12/12/2001",
     "(Status: cancelled)",
     {327, 191, 110, 34},
     "In the old kingdom of Velderon, a reluctant hero learns the truth about his king, and must reach an ancient "
     "artifact before the throne does.",
     "Wait. This is the game on the laptop at the crime scene. And there's something tucked under the picture."},
    {"The Devil's Clockwork",
     "7/5/2003",
     "(Status: commercial losses)",
     {326, 126, 195, 111},
     "Dark magicians summon a demon into the town clock. Stop them before it strikes thirteen.",
     "Another flop, and still in business. Dov must have his own pact with the devil. I pity the devil."},
    {"Logical Vengeance, Logical Devil",
     "4/12/2004",
     "(Status: moderate earnings)",
     {296, 117, 213, 120},
     "Old England, thick fog. A policeman hunts a killer who leaves a riddle on every doorstep.",
     "One more for the list of the worst games ever made. Six of these would turn anyone as bitter as Dov."},
}};

}
