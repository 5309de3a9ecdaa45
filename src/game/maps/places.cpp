/*
 * A fixed table holds every taxi destination with its key, arrival scene, chapter, map icon and
 * caption. Lookups hand out pointers into that table, which lasts as long as the program, so
 * callers may keep them and compare them by address. The keys are also what saved games store.
 */
#include "game/maps/places.h"

namespace nightfolio {
namespace {

using enum Chapter;

// clang-format off
constexpr Place catalogue[] = {
    {"apartment", "game.apartment.room", std::nullopt,
     {{73, 97}, "house"}, {"My Home", {75, 140, 26, 14}, "home"}},
    {"office", "game.office.front", chapter1,
     {{492, 77}, "doz_eroz"}, {"Doz Eroz", {493, 123, 31, 14}, "doz_eroz"}},
    {"devove", "game.devove.front", chapter2,
     {{309, 25}, "house"}, {"Devove's Apartment", {310, 69, 30, 14}, "devove"}},
    {"studio", "game.studio.front", chapter2,
     {{441, 256}, "music_studio"}, {"Music Studio", {429, 301, 56, 14}, "music"}},
    {"zorizov", "game.zorizov.front", chapter2,
     {{237, 114}, "house"}, {"Zorizov' House", {234, 157, 37, 14}, "zorizov"}},
    {"station", "game.station.entrance", chapter3,
     {{416, 153}, "police"}, {"Police Station", {402, 197, 59, 14}, "police"}},
    {"conference", "game.conference.front", chapter3,
     {{164, 255}, "convention_center"}, {"Game Conference", {155, 299, 48, 22}, "convention"}},
    {"hospital", "game.hospital.entrance", chapter3,
     {{395, 65}, "hospital"}, {"Hospital", {392, 108, 37, 14}, "hospital"}},
    {"mansion", "game.mansion.front", chapter4,
     {{103, 183}, "house"}, {"Dov's Mansion", {108, 227, 20, 14}, "ray"}},
    {"rivals", "game.rivals.entrance", chapter3,
     {{296, 181}, "golden_ratio"}, {"Rarudi Zadar Ivur", {282, 225, 57, 26}, "golden"}},
};
// clang-format on

}

std::string Place::Icon::fileName() const {
    return std::string("assets/images/cellphone/maps/icons/") + name + ".png";
}

// The name is a picture's, not the place's key: the apartment's "home" gives
// "assets/images/cellphone/maps/captions/home_text.png", while its icon is "house", shared with
// other places.
std::string Place::Caption::fileName() const {
    return std::string("assets/images/cellphone/maps/captions/") + name + "_text.png";
}

std::span<const Place> allPlaces() {
    return catalogue;
}

// Compares the text of the keys, exactly and with case. The search ends one past the table when
// nothing matches, which is turned into null.
const Place* findPlace(std::string_view key) {
    const auto* found = std::ranges::find(catalogue, key, &Place::key);
    return found == std::end(catalogue) ? nullptr : found;
}

}
