/*
 * Holds the table of achievements and serves two needs from it: the identifier for one name, and
 * the full list with texts and badge images. Both go through achievementIdentifier, so a listing
 * and an unlock agree on the identifier. The table takes its size from its rows, so a new
 * achievement needs one row and its badge image.
 */
#include "game/achievements/catalogue.h"

#include <algorithm>
#include <array>

#include "game/build_settings.h"

namespace nightfolio {
namespace {

// One row of the table. Names that end in Master are entries of their own: nothing here links
// achievementTheShadowMaster to achievementTheShadow, and unlocking one leaves the other alone.
struct Entry {
    // What the game passes to unlock, and the tail of the identifier. Confirmed unlocks are
    // recorded by that identifier, so after a rename the earlier ones would no longer be found.
    std::string_view name;
    // The image's file name without folder or extension: "the_fool" becomes
    // assets/images/achievements/badges/the_fool.png.
    const char* badge;
    // Title and line go into the listing as written here, without passing through the string
    // table.
    const char* title;
    const char* line;
};

/// Has an identifier set aside, but no listing, since nothing earns it.
constexpr std::string_view reservedName = "achievementTheTraveler";

// The lines can be read before they are earned, so none gives away an answer or the ending.
// clang-format off
constexpr auto entries = std::to_array<Entry>({
    {"achievementTheProfessional", "the_professional", "The Professional",
     "Keep your temper with Dov from first word to last."},
    {"achievementHottempered", "hottempered", "Hot-Tempered",
     "Tell Dov exactly what you think of him. Every time."},
    {"achievementSnakeCharmer", "snake_charmer", "Snake Charmer",
     "Feed the snake more than twenty fruits on the client's time."},
    {"achievementCsiInvestigator", "csi_investigator", "CSI Investigator",
     "Leave the cubicles with nothing more to tell you."},
    {"achievementClassicGamer", "classic_gamer", "Classic Gamer",
     "Finish the level that a dead man left running."},
    {"achievementTheFool", "the_fool", "The Fool",
     "Pick the wrong card. The fortune teller saw it coming."},
    {"achievementTheGazer", "the_gazer", "The Gazer",
     "Have your fortune told without one wrong card."},
    {"achievementTheChickenChaser", "the_chicken_chaser", "The Chicken Chaser",
     "Question every witness, feathers or no feathers."},
    {"achievementGameCritic", "game_critic", "Game Critic",
     "Read six pages of the catalogue in Dov's office."},
    {"achievementJurassicSharp", "jurassic_sharp", "Jurassic Sharp",
     "Get past the dinosaurs that guard Devove's laptop."},
    {"achievementJurassicSharpMaster", "jurassic_sharp_master", "Jurassic Sharp Master",
     "Pick the right dinosaurs out of the line-up at the first try."},
    {"achievementBarrelMaster", "barrel_master", "Barrel Master",
     "Put every barrel in its place. Pushing only."},
    {"achievementNoseyReporter", "nosey_reporter", "Nosey Reporter",
     "Keep asking until the king has nothing left to tell."},
    {"achievementTheShadow", "the_shadow", "The Shadow",
     "Slip past the soldier in the prison."},
    {"achievementTheShadowMaster", "the_shadow_master", "The Shadow Master",
     "Cross the prison without once being caught."},
    {"achievementRockStar", "rock_star", "Rock Star",
     "The drums have given up their secret. Play on anyway."},
    {"achievementRockDodger", "rock_dodger", "Rock Dodger",
     "Outswim the guards, and mind the rocks."},
    {"achievementRockDodgerMaster", "rock_dodger_master", "Rock Dodger Master",
     "Come down the river without a scratch."},
    {"achievementChitChatter", "chit_chatter", "Chit-Chatter",
     "Hear what the whole castle town has to say for itself."},
    {"achievementStatuesLiberty", "statues_liberty", "Statue's Liberty",
     "Set the rings right and return to the town."},
    {"achievementCryptographer", "cryptographer", "Cryptographer",
     "Make a statue talk, one letter at a time."},
    {"achievementUrbanLegend", "urban_legend", "Urban Legend",
     "Find the one thing on Zevedo's desk that is no joke."},
    {"achievementStrongman", "strongman", "Strongman",
     "Win an argument with a rooftop gate."},
    {"achievementElectrician", "electrician", "Electrician",
     "Put out every light on the hallway panel."},
    {"achievementElectricianMaster", "electrician_master", "Electrician Master",
     "Put out the lights in three moves or fewer."},
    {"achievementTombRaiser", "tomb_raiser", "Tomb Raiser",
     "Open a tomb that was meant to stay shut."},
    {"achievementMathemortician", "mathemortician", "Mathemortician",
     "Beat the dead at their own game of bones."},
    {"achievementMathemorticianMaster", "mathemortician_master", "Mathemortician Master",
     "Win the game of bones without losing it first."},
    {"achievementTheAlchemist", "the_alchemist", "The Alchemist",
     "Take a dose of your own medicine."},
    {"achievementTheAlchemistMaster", "the_alchemist_master", "The Alchemist Master",
     "Brew the cure without spoiling a single batch."},
    {"achievementSkullsOut", "skulls_out", "Skulls Out",
     "Win the game on the laptop in the mansion."},
    {"achievementSherlockBones", "sherlock_bones", "Sherlock Bones",
     "See what was in front of you all along."},
    {"achievementNoStonesUnturned", "no_stones_unturned", "No Stones Unturned",
     "Close the case with no loose ends."},
});
// clang-format on

}

// The whole name has to match, in the same case. "achievementTheFool" yields the build's prefix
// followed by that name, while "TheFool" yields an empty string, which Achievements::unlock turns
// away as invalid.
std::string achievementIdentifier(std::string_view name) {
    // The reserved name is tested on its own because it has no row. Without this test it would get
    // an empty identifier, like a misspelt name.
    if (name != reservedName && std::ranges::find(entries, name, &Entry::name) == entries.end()) return {};
    return std::string(build::achievementPrefix).append(name);
}

// Builds a new catalogue on each call and keeps the order of the table. The reserved name stays
// out of it, since the loop sees only the rows.
platform::AchievementCatalogue achievementCatalogue() {
    // The folder ends in a slash because the badge path is made by plain joining.
    platform::AchievementCatalogue catalogue{.artFolder = "assets/images/achievements/"};
    for (const Entry& entry : entries) {
        catalogue.listings.push_back({achievementIdentifier(entry.name), entry.title, entry.line,
                                      catalogue.artFolder + "badges/" + entry.badge + ".png"});
    }
    return catalogue;
}

}
