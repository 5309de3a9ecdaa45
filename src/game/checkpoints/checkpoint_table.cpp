#include "game/checkpoints/checkpoint_settings.h"
#include "game/game.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

using namespace settings;
using Table = std::vector<Checkpoint>;

/// Adds CHAPTER/PLACE and, for each spot, CHAPTER/PLACE/SPOT. The spot without a name stands at the place's entry,
/// any other at the scene of its name, unless its own settings choose another.
void addPlace(Table& table, const std::string& path, const std::string& entry, const Setting& shared,
              const Table& spots) {
    const std::string key = path.substr(path.find('/') + 1);
    for (const auto& [spot, own, enter] : spots) {
        const std::string standing = spot.empty() ? entry : "game." + key + "." + spot;
        table.push_back({spot.empty() ? path : path + "/" + spot,
                         {shared, currentPlace(key), phone(true), scene(standing), all(own)},
                         enter});
    }
}

/// What the first day's office used up: the clip on the storage room, the spare key on Dov's drawer.
Names firstDayTools() {
    return {"Office.Clip", "Office.DeskKey"};
}

/// What the second day used up: the fob and the card at Devove's, the key at the studio.
Names secondDayKeys() {
    return {"Devove.Fob", "Devove.Keycard", "StudioKey"};
}

void addChapterOne(Table& table) {
    // The lobby keeps him in the building from then on, and the access fob is in his briefcase after the cubicles.
    const Setting inside = stopTravel("I should stay here, I need the work.");
    const Setting cubicles = all({inside, scene("game.office.cubicles"), followingRay()});
    const Setting fob = items({"Devove.Fob"});
    const Setting waiting = all({inside, scene("game.office.ray_office"), waitingInRayOffice(), fob});
    const Setting drawer = all({usedUp(firstDayTools()), events({"office.drawer.unlocked"})});
    const Setting letter = all({waiting, drawer, puzzles({"ray_office.letter"})});
    table.push_back({"chapter1"});
    addPlace(table, "chapter1/office", "game.office.front", all({asleep(false), places({"office"}), contacts({"ray"})}),
             {
                 {""},
                 {"entrance"},
                 {"lobby"},
                 {"lobby_elevator", {inside, followingRay()}},
                 {"cubicles", {cubicles}},
                 {"cubicles-done",
                  {cubicles, puzzles({"cubicles.computer", "cubicles.keys"}), finishedLevel("office"), fob,
                   events({"innergame"})}},
                 {"innergame", {cubicles, introSeen()}, intoLevel("office")},
                 {"innergame-fortune",
                  {cubicles, introSeen(), playing("office", "castletown")},
                  intoMinigame("office", "innergame.fortune")},
                 {"storage", {inside, waitingInRayOffice(), fob, usedUp({"Office.Clip"})}},
                 {"ray_office", {waiting}},
                 {"ray_office-deskopen", {waiting, drawer}},
                 {"ray_office-letter-done", {letter}},
                 {"ray_office-done", {letter, events({"ray_office.seeGameCredits"})}},
             });
}

void addChapterTwo(Table& table) {
    // Still asleep, he knows Zorev only from the call that wakes him.
    const Setting day =
        all({chapter(Chapter::chapter2), introSeen(), contacts({"ray"}), places({"office"}), usedUp(firstDayTools())});
    // Out of bed the day's two leads are on his map. Zorev's call after the safe takes the fob and the card away.
    const Setting up = all({day, asleep(false), contacts({"zorev"}), places({"devove", "studio"})});
    const Setting safeOpened = usedUp({"Devove.Fob", "Devove.Keycard"});
    const Setting fob = items({"Devove.Fob"});
    table.push_back({"chapter2", {day, fob}});

    const Setting laptop = all({scene("game.devove.living_laptop"), items({"Devove.Keycard"})});
    addPlace(table, "chapter2/devove", "game.devove.front", all({up, fob, finishedLevel("office"), playing("devove")}),
             {
                 {""},
                 {"lobby"},
                 {"living", {items({"Devove.Keycard"})}},
                 {"innergame", {laptop}, intoLevel("devove")},
                 {"innergame-sokoban", {laptop}, intoMinigame("devove", "innergame.falling")},
                 {"innergame-prison", {laptop, playing("devove", "prison_2")}, intoLevel("devove")},
                 {"innergame-waterfall", {laptop, playing("devove", "escape")}, intoLevel("devove")},
             });

    const Setting studioOpened = usedUp({"StudioKey"});
    const Setting played = all({studioOpened, scene("game.studio.laptop"), puzzles({"studio.drums", "studio.piano"})});
    addPlace(table, "chapter2/studio", "game.studio.front", all({up, safeOpened}),
             {
                 {"", {items({"StudioKey"})}},
                 {"live_room", {studioOpened}},
                 {"control_room", {studioOpened}},
                 {"innergame", {played}, intoLevel("studio")},
                 {"innergame-circles", {played}, intoMinigame("studio", "innergame.circles")},
                 {"innergame-done",
                  {played, scene("game.studio.control_room"), puzzles({"studio.laptop"}), finishedLevel("studio")}},
             });

    // Zevedo's call about the statue comes before the garage is opened.
    const Setting garage = all({scene("game.zorizov.garage"), puzzles({"zorizov.statue"}), places({"station"}),
                                events({"dialog.zevedo.zorizov"})});
    addPlace(table, "chapter2/zorizov", "game.zorizov.front", all({up, usedUp(secondDayKeys()), places({"zorizov"})}),
             {
                 {""},
                 {"statue", {scene("game.zorizov.front_statue")}},
                 {"innergame", {garage}, intoLevel("zorizov")},
                 {"garage", {garage}},
             });
}

/// Awake on the third day, with the first two days' places on his map and their keys used.
Setting chapterThree() {
    return all({chapter(Chapter::chapter3), introSeen(), asleep(false), contacts({"ray", "zorev"}),
                places({"office", "devove", "studio", "zorizov", "station"}), usedUp(firstDayTools()),
                usedUp(secondDayKeys())});
}

/// From the roof's explosion on there is no taxi, until the exhibition hall blows up too.
Setting stuck() {
    return stopTravel("I can't travel right now. I'm stuck!");
}

/// The conference centre as his last day there finds it: every lead of the day followed, the badge in his pocket.
Setting atConference(const Setting& day) {
    return all({day, items({"PoliceBadge"}), places({"rivals", "hospital", "conference"}), finishedLevel("zorizov"),
                playing("conference")});
}

Setting roofEvents() {
    return events({"conference.roof.ray_before_dialog", "conference.roof.ray_dialog", "conference.roof.ray_phone",
                   "conference.roof.ray_after_phone", "conference.roof.ray_left", "conference.roof.ray_left_reaction",
                   "conference.roof.after_sms", "conference.roof.explosion", "conference.roof.after_explosion"});
}

/// The roof's tools: the key to the workshop, where the part makes the clamp; the clamp that frees the cabinet's key in
/// the storage; the axe that the cabinet holds, on the door to the stairs.
Names roofTools() {
    return {"Conference.WorkshopKey", "ClampPart", "Clamp", "Conference.CabinetKey", "Axe"};
}

/// Down from the roof, every tool of it used on the way.
Setting downFromTheRoof() {
    return all({stuck(), roofEvents(), events({"conference.rooftop_door.unlocked"}), usedUp(roofTools())});
}

void addConference(Table& table, const Setting& day) {
    const Setting roof = roofEvents();
    const Setting downstairs = downFromTheRoof();
    const Setting wayOut = all({downstairs, stopTravel("I can't travel right now. I need to find my way out!")});
    const Setting levelDone = all({downstairs, scene("game.conference.expo_room"), finishedLevel("conference"),
                                   puzzles({"conference.lights", "conference.expo_room_led"})});
    const Setting victim =
        all({downstairs, scene("game.conference.expo_room_dead"), puzzles({"conference.expo_room_led"})});
    addPlace(table, "chapter3/conference", "game.conference.front", atConference(day),
             {
                 {""},
                 {"rooftop_main"},
                 {"rooftop_main-done",
                  {scene("game.conference.rooftop_main"), roof, items({"ClampPart", "Conference.WorkshopKey"})}},
                 {"rooftop", {stuck(), roof}},
                 {"rooftop_gate", {stuck(), roof}},
                 {"hallway", {downstairs}},
                 {"hallway2", {downstairs, puzzles({"conference.lights"})}},
                 {"expo_room", {downstairs}},
                 {"expo_room_led", {downstairs}},
                 {"innergame", {victim}, intoLevel("conference")},
                 {"innergame-bones", {victim}, intoMinigame("conference", "innergame.bones")},
                 {"innergame-done", {levelDone}},
                 {"expo_room_done", {levelDone, events({"snake.sourceDone", "source.done"})}},
                 {"exit", {wayOut}},
                 {"arrest", {wayOut}},
             });
}

void addChapterThree(Table& table) {
    const Setting day = chapterThree();
    const Setting withBadge = all({day, items({"PoliceBadge"})});
    const Setting letIn = events({"rivals_attendant.shownBadge"});
    table.push_back({"chapter3", {day, asleep(true)}});
    const Setting zevedoGone = all({events({"station.zevedo_greet", "dialogs.zevedo.station.done",
                                            "station.thermostat.heat", "station.zevedo_left"}),
                                    puzzles({"station.thermostat"})});
    addPlace(table, "chapter3/station", "game.station.entrance", day,
             {{""}, {"hallway"}, {"office"}, {"office_desk", {zevedoGone}}});
    addPlace(table, "chapter3/rivals", "game.rivals.front", all({withBadge, places({"rivals", "hospital"})}),
             {
                 {""},
                 {"reception"},
                 {"hallway", {letIn}},
                 {"office", {letIn}},
                 {"after_office", {scene("game.rivals.door"), events({"rivals.razadu.doorLocked"}), letIn}},
             });
    const Setting officeSeen = events({"hospital.zoriz.body", "hospital.zoriz.alarm", "hospital.zoriz.desk",
                                       "hospital.zoriz.table", "hospital.zoriz.done"});
    addPlace(table, "chapter3/hospital", "game.hospital.entrance",
             all({withBadge, places({"rivals", "hospital"}), events({"knows_zoriz"})}),
             {
                 {""},
                 {"zoriz", {scene("game.hospital.zoriz_door")}},
                 {"zoriz_office"},
                 {"front-done", {scene("game.hospital.front"), officeSeen}},
             });
    addConference(table, day);
}

/// The last day, with everything the first three used up; the police took the badge at the arrest.
Setting lastDay() {
    return all({chapter(Chapter::chapter4), introSeen(), asleep(false), contacts({"ray", "zorev"}),
                usedUp(firstDayTools()), usedUp(secondDayKeys()), usedUp(roofTools()), usedUp({"PoliceBadge"})});
}

/// What the burner's cure takes.
Names remedy() {
    return {"Lighter", "Medicine.Cyan", "Medicine.Yellow", "Medicine.Navy", "Medicine.Green2", "Injection"};
}

/// The mansion's tools as its way uses them: the screwdriver on the grill and the battery in the cabinet before the
/// kitchen, the lamp and the three pieces on the chess table, the finger on the bedroom's door.
Names mansionTools() {
    return {"Screwdriver",    "Mansion.Battery", "Mansion.Lamp", "Mansion.Piece1",
            "Mansion.Piece2", "Mansion.Piece3",  "Finger"};
}

/// Cured and out of the ward: Zorev's speaker call is still the active call, and the hospital gown is kept.
Setting mansion() {
    return all(
        {lastDay(),
         places({"office", "devove", "studio", "zorizov", "station", "rivals", "hospital", "conference", "mansion"}),
         zorevOnSpeaker(), items({"Hospital.Clothing"}), usedUp(remedy())});
}

void addChapterFour(Table& table) {
    const Setting call = zorevOnSpeaker();
    // Until Zorev's messages the ward knows no mansion, and no taxi leaves it.
    const Setting ward = all(
        {lastDay(), places({"office", "devove", "studio", "zorizov", "station", "rivals", "hospital", "conference"}),
         stopTravel("I can't travel from here")});
    // The last day begins in the padded cell, not at home.
    table.push_back({"chapter4", {ward, currentPlace("hospital"), scene("game.hospital.mental_room_intro")}});
    const Setting outOfCell = all({call, events({"mental.room.get_me_out", "mental.room.call", "mental.room.huh?",
                                                 "mental.pillow_zipper", "hospital.mental_room.door_unlocked"})});
    const Setting inLab = all({outOfCell, events({"hospital.mental.zorev.hallway"}), puzzles({"mental.lock"}),
                               items({"Hospital.Clothing", "Injection", "Lighter"})});
    addPlace(table, "chapter4/hospital", "game.hospital.mental_room_intro", ward,
             {
                 {"", {phone(false)}},
                 {"mental_room_intro", {phone(false)}},
                 {"mental_room", {phone(false)}},
                 {"mental_hallway", {outOfCell}},
                 {"mental_utility", {outOfCell}},
                 {"mental_lab_lock", {outOfCell, items({"Hospital.Clothing", "Injection"})}},
                 {"mental_lab_cabinet", {inLab}},
                 {"mental_lab_burner",
                  {outOfCell, events({"hospital.mental.zorev.hallway"}), puzzles({"mental.lock"}),
                   items({"Hospital.Clothing"}), items(remedy())}},
                 {"mental_lab_burner-done",
                  {scene("game.hospital.mental_lab_burner"), outOfCell, puzzles({"mental.lock", "mental.medication"}),
                   items({"Hospital.Clothing"}), usedUp(remedy()), events({"mental.cured"})}},
             });

    // Once in, the ending's chapter has begun, and the mansion keeps him until it is over.
    const Setting inMansion = all({chapter(Chapter::ending), stopTravel("I should stay here and end this.")});
    const Setting grillOpened = usedUp({"Screwdriver", "Mansion.Battery"});
    const Setting chessPlayed =
        all({grillOpened, usedUp({"Mansion.Lamp", "Mansion.Piece1", "Mansion.Piece2", "Mansion.Piece3"})});
    const Setting upstairs = usedUp(mansionTools());
    const Setting living = all({upstairs, scene("game.mansion.living_room"), events({"mansion.laptop_placed"})});
    const Setting finale = events({"mansion.end.epiphany", "mansion.end.voridu_arrives", "mansion.end.voridu_gun_pre",
                                   "mansion.end.voridu_gun", "mansion.end.it_was_you", "mansion.end.voridu_speaks",
                                   "mansion.end.voridu_dialog", "mansion.end.zorev_punch", "mansion.end.zorev_intro"});
    const Setting played =
        all({events({"mansion.laptop_placed_reaction", "mansion.laptop.skull_laugh", "mansion.innergame"}),
             puzzles({"mansion.laptop"}), finishedLevel("mansion")});
    addPlace(table, "chapter4/mansion", "game.mansion.front", mansion(),
             {
                 {"", {heading(Chapter::ending)}},
                 {"stairs", {inMansion}},
                 {"kitchen", {inMansion, grillOpened, items({"Mansion.Piece1", "Mansion.Lamp", "Mansion.Piece2"})}},
                 {"door",
                  {inMansion, chessPlayed, scene("game.mansion.stairs_door"), items({"Finger"}),
                   events({"mansion.chess_box_open"})}},
                 {"bedroom", {inMansion, upstairs, events({"mansion.bedroom_door", "mansion.bedroom_arrived"})}},
                 {"living_room", {inMansion, living}},
                 {"laptop", {inMansion, living, scene("game.mansion.living_room_laptop")}},
                 {"innergame", {inMansion, living, playing("mansion")}, intoLevel("mansion")},
                 {"living_room-done", {inMansion, living, played}},
                 {"living_room_struggle", {inMansion, living, played, finale}},
             });
}

}

std::vector<Checkpoint> checkpointTable() {
    Table table;
    addChapterOne(table);
    addChapterTwo(table);
    addChapterThree(table);
    // Inside the phone, from the dead man's booth.
    const Setting tracking = all({atConference(chapterThree()), currentPlace("conference"), phone(true),
                                  downFromTheRoof(), events({"snake.sourceDone"})});
    table.push_back({"source", {tracking, scene("cellphone.source")}});
    table.push_back({"source/map", {tracking, scene("cellphone.source_map")}});
    table.push_back({"source/identity", {tracking, scene("cellphone.source_identity")}});
    addChapterFour(table);
    // After the finale he is still at the mansion, as the story leaves him.
    const Setting over = all({mansion(), usedUp(mansionTools()), currentPlace("mansion"), phone(true),
                              stopTravel("I should stay here and end this."), chapter(Chapter::epilogue)});
    table.push_back({"epilogue", {over, heading(Chapter::epilogue), scene("game.epilogue")}});
    table.push_back({"epilogue_skull", {over, scene("game.epilogue_skull")}});
    table.push_back({"credits", {over, scene("game.credits")}});
    return table;
}

}
