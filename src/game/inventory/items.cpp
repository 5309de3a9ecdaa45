/*
 * Builds the catalogue of everything that can be carried, and finds items in it by name. It is
 * made once, at the first look, and handed out as const, so pointers from find stay valid and the
 * inventory can keep them. Saved records hold the names, so after a rename an item from an older
 * save is no longer found and drops out of the bar.
 */
#include "game/inventory/items.h"

#include <algorithm>

namespace nightfolio {
namespace {

// Set up during static initialisation, so the catalogue must not be asked for from another file's
// static initialiser, which may run earlier.
const std::string folder = "assets/images/game/items/";
constexpr platform::Box commonPlace{197, 115, 175, 131};
constexpr const char* useful = "This could be useful";

/// `icon` is the picture's name; the big one's has "_big" in place of any "_small".
Item thing(const char* name, const char* caption, const char* description, const std::string& icon,
           platform::Box place = commonPlace) {
    // "badge_small" becomes "badge_big.png". With no "_small" to find, substr keeps the whole
    // name, so "clip" becomes "clip_big.png".
    const std::string big = icon.substr(0, icon.find("_small")) + "_big.png";
    // Filled by position, so the values must stay in the order of Item's fields.
    return {name, caption, description, folder + icon + ".png", Item::BigImage{folder + big, place}};
}

// Makes one of the medicines, which differ only in name and picture: "Cyan2" gives
// "Medicine.Cyan2" and "meds/cyan2_small.png". The colour must not be empty, as its first letter
// is changed in place.
Item medicine(const std::string& colour) {
    std::string icon = colour;
    icon[0] = static_cast<char>(std::tolower(icon[0]));
    // With no big image and no first caption, a pick-up shows just the description.
    return {.name = "Medicine." + colour,
            .caption = "Medicine Ingredient",
            .description = "I have no idea what's in this thing.",
            .imageFile = folder + "meds/" + icon + "_small.png",
            .dropScene = "scene.game.hospital.mental_lab_cabinet"};
}

Item studioKey() {
    Item key = thing("StudioKey", "Studio Key", "I should be able to gain entrance to the Music Studio now",
                     "music_studio_key_small", {197, 115, 151, 164});
    // Shown once, at the pick-up, in place of the description, which appears whenever the key is
    // selected.
    key.firstCaption = "'T.W'...Oh shit! 'Vavad Vazo' - the game's musician. This psycho is going after him!";
    return key;
}

std::vector<Item> catalogue() {
    // Each name must be unique, since find stops at the first match. The order here does not reach
    // the bar, which follows the order of the record.
    std::vector<Item> all{
        thing("Devove.Fob", "Access Fob", "I might be able to use this to bypass a secured door", "devove_fob",
              {243, 134, 84, 92}),
        thing("Devove.Keycard", "Key Card", "This looks like a key", "devove_keycard"),
        thing("Office.Clip", "Paper Clip", useful, "clip"),
        thing("Office.DeskKey", "Spare Key", "A small spare key", "ray_desk_key"),
        studioKey(),
        thing("PoliceBadge", "Police Badge", useful, "badge_small"),
        thing("Axe", "Axe", useful, "axe"),
        thing("ClampPart", "Clamp Leverage Bar", useful, "metal_bar_small"),
        thing("Clamp", "Clamp", "I can use this now with the Leverage Bar", "clamp_complete_small"),
        thing("Conference.WorkshopKey", "Workshop Key", useful, "bluekey_small"),
        thing("Conference.CabinetKey", "Cabinet Key", "I used the clamp to straighten it", "redkey_small"),
        thing("Lighter", "Lighter", "I just need to find some smokes", "lighter_small"),
        thing("Injection", "Syringe", useful, "syringe_small"),
        thing("Screwdriver", "Screwdriver", "Why was this left under the rug?", "screwdriver_small"),
        thing("Finger", "Finger", "I can't believe I grabbed this thing", "finger_small"),
        thing("Mansion.Piece1", "White Queen", "The White Queen piece of a Chess set", "whitequeen_small"),
        thing("Mansion.Piece2", "White King", "What was this doing down there?", "whiteking_small"),
        thing("Mansion.Piece3", "Black Knight", "I wonder what this is doing in the microwave.", "horse_small"),
        thing("Mansion.Lamp", "UV Lamp", useful, "lamp_small"),
        thing("Mansion.Battery", "AA Batteries", useful, "batteries_small"),
    };
    // Each entry is both the end of an item's name and, with a small first letter, the start of
    // its picture's file name.
    for (const char* colour :
         {"Cyan", "Cyan2", "Fucsia", "Green", "Green2", "Navy", "Orange", "Psychedelic", "Purple", "Red", "Yellow"}) {
        all.push_back(medicine(colour));
    }
    return all;
}

}

const std::vector<Item>& items::list() {
    // A local static is built by the first call only, even if several threads make it at once.
    static const std::vector<Item> all = catalogue();
    return all;
}

const Item* items::find(std::string_view name) {
    // Compares whole names, capitals included, one after the other.
    const auto found = std::ranges::find(list(), name, &Item::name);
    // Points into the static list itself, so nobody has to free it.
    return found == list().end() ? nullptr : &*found;
}

}
