/*
 * Supplies the text of the credits as plain data, in the order in which it is shown. The scene
 * that displays it decides on fonts, sizes and spacing, so entries can be changed here without
 * touching the layout, as long as the total height still fits the distance that the roll travels.
 */
#pragma once

#include <string>
#include <vector>

namespace nightfolio {

// One block of the roll: a heading, an optional second heading and the lines below them.
struct CreditsSection {
    std::string title;
    // When empty, the row is left out altogether and takes up no space.
    std::string subtitle;
    std::vector<std::string> lines;
};

/// Everyone here but the maker is named by the licence of something that the game is built from.
inline std::vector<CreditsSection> creditsRoll() {
    // Kept in one place because several sections repeat it, the composer's line among them.
    const std::string maker = "Nightfolio";
    return {
        {"CREATIVE DIRECTOR", "", {maker}},
        {"LEAD PROGRAMMER", "", {maker}},
        {"GRAPHICS DESIGNER", "", {maker}},
        {"PROGRAMMERS", "", {maker, "and the library authors below"}},
        {"MUSIC",
         "",
         {"\"Last Light On\"", "\"What the Rain Kept\"", "\"Please Take a Number\"", "\"The Source and the Darkness\"",
          "\"The King Below\"", "\"Market Day in Velderon\"", "\"Halberds at My Heels\"", "\"Whispers After Curfew\"",
          "\"Three Gems for the Serpent\"", "\"A Crown Returned\"", "\"Lamps Along the Road Home\"", "\"Downstream\"",
          "\"Nobody Signs the Last Page\"", "composed by " + maker}},
        {"SOUND EFFECTS",
         "Csound and MuseScore General:",
         {"Barry Vercoe, John ffitch", "S. Christian Collins, Frank Wen", "Michael Cowgill, Ethan Winer",
          "Amir Oosman, Sam Gossner", "Michael Schorsch, mirabilos", "Toby Smithe, Suren M. Seron",
          "Scott Hanan, Steve Aupperle", "Chris Gillman, Alex Taubr", "Chris Prola, Andrew Klenk",
          "Winfried Hubbe, Uros Katic"}},
        {"GRAPHICS",
         "Open typefaces by:",
         {"The Arimo Project Authors", "The Caveat Project Authors", "The Doto Project Authors",
          "The Gelasio Project Authors", "The Kode Mono Project Authors", "The Oswald Project Authors",
          "Rubik Filtered Project Authors", "The VT323 Project Authors", "Sorkin Type Co (Limelight)",
          "Astigmatic (Special Elite)", "Bitstream and DejaVu"}},
        {"SOKOBAN LEVEL", "", {maker}},
        {"SPECIAL THANKS",
         "",
         {"Sam Lantinga (SDL)", "Chris Robinson (OpenAL Soft)", "Erik de Castro Lopo (libsndfile)",
          "Niels Lohmann (JSON)", "David Turner (FreeType)", "Robert Wilhelm (FreeType)", "Werner Lemberg (FreeType)",
          "Peter Hanappe (FluidSynth)", "James Allwright (abcMIDI)", "Seymour Shlien (abcMIDI)",
          "Henry Schreiner (CLI11)", "University of Cincinnati"}},
    };
}

}
