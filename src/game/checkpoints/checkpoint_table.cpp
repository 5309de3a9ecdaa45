#include "game/checkpoints/checkpoint_settings.h"
#include "game/game.h"
#include "game/maps/maps.h"

namespace nightfolio {
namespace {

using namespace settings;
using Table = std::vector<Checkpoint>;

/// Adds CHAPTER/PLACE and, for each spot, CHAPTER/PLACE/SPOT. A spot's scene is the one of its name unless it sets
/// another; the spot without a name is the place's entry.
void addPlace(Table& table, const std::string& path, const Setting& shared, const Table& spots) {
    const std::string key = path.substr(path.find('/') + 1);
    for (const auto& [spot, own, enter] : spots) {
        table.push_back({spot.empty() ? path : path + "/" + spot,
                         {shared, currentPlace(key), phone(true), scene("game." + key + "." + spot), all(own)},
                         enter});
    }
}

void addChapterOne(Table& table) {
    const Setting cubicles = all({scene("game.office.cubicles"), followingRay()});
    const Setting waiting = all({scene("game.office.ray_office"), waitingInRayOffice(), items({"Devove.Keycard"})});
    const Setting drawer = events({"office.drawer.unlocked"});
    const Setting letter = all({waiting, drawer, puzzles({"ray_office.letter"})});
    table.push_back({"chapter1"});
    addPlace(table, "chapter1/office", all({}),
             {
                 {"", {scene("game.office.front")}},
                 {"entrance"},
                 {"lobby"},
                 {"lobby_elevator", {followingRay()}},
                 {"cubicles", {cubicles}},
                 {"cubicles-done",
                  {cubicles, puzzles({"cubicles.computer", "cubicles.keys"}), finishedLevel("office"),
                   events({"innergame"})}},
                 {"innergame", {cubicles, introSeen()}, intoLevel("office")},
                 {"innergame-fortune",
                  {cubicles, introSeen(), playing("office", "castletown")},
                  intoMinigame("office", "innergame.fortune")},
                 {"storage", {waitingInRayOffice(), drawer}},
                 {"ray_office", {waiting}},
                 {"ray_office-deskopen", {waiting, drawer}},
                 {"ray_office-letter-done", {letter}},
                 {"ray_office-done", {letter, events({"ray_office.seeGameCredits"})}},
             });
}

void addChapterTwo(Table& table) {
    const Setting day =
        all({chapter(Chapter::chapter2), introSeen(), knowsZorev(), places({"office"}), items({"Devove.Fob"})});
    const Setting leads = places({"devove", "studio"});
    table.push_back({"chapter2", {day}});

    const Setting laptop = all({leads, scene("game.devove.living_laptop")});
    addPlace(table, "chapter2/devove", all({day, finishedLevel("office"), playing("devove")}),
             {
                 {"", {scene("game.devove.front")}},
                 {"lobby", {leads}},
                 {"living", {leads}},
                 {"innergame", {laptop}, intoLevel("devove")},
                 {"innergame-sokoban", {laptop}, intoMinigame("devove", "innergame.falling")},
                 {"innergame-prison", {laptop, playing("devove", "prison_2")}, intoLevel("devove")},
                 {"innergame-waterfall", {laptop, playing("devove", "escape")}, intoLevel("devove")},
             });

    const Setting played = all({leads, scene("game.studio.laptop"), puzzles({"studio.drums", "studio.piano"})});
    addPlace(table, "chapter2/studio", day,
             {
                 {"", {scene("game.studio.front"), items({"StudioKey"})}},
                 {"live_room", {leads}},
                 {"control_room", {leads}},
                 {"innergame", {played}, intoLevel("studio")},
                 {"innergame-circles", {played}, intoMinigame("studio", "innergame.circles")},
                 {"innergame-done",
                  {played, scene("game.studio.control_room"), puzzles({"studio.laptop"}), finishedLevel("studio")}},
             });

    const Setting garage = all({leads, scene("game.zorizov.garage"), puzzles({"zorizov.statue"})});
    addPlace(table, "chapter2/zorizov", all({day, places({"zorizov"})}),
             {
                 {"", {scene("game.zorizov.front")}},
                 {"statue", {leads, scene("game.zorizov.front_statue")}},
                 {"innergame", {garage}, intoLevel("zorizov")},
                 {"garage", {garage, places({"station"}), events({"dialog.zevedo.zorizov"})}},
             });
}

void addConference(Table& table, const Setting& day) {
    const Setting roof =
        events({"conference.roof.ray_before_dialog", "conference.roof.ray_dialog", "conference.roof.ray_phone",
                "conference.roof.ray_after_phone", "conference.roof.ray_left", "conference.roof.ray_left_reaction",
                "conference.roof.after_sms", "conference.roof.explosion", "conference.roof.after_explosion"});
    const Setting downstairs = all({roof, events({"conference.rooftop_door.unlocked"})});
    const Setting levelDone = all({scene("game.conference.expo_room"), finishedLevel("conference"),
                                   puzzles({"conference.lights", "conference.expo_room_led"})});
    const Setting victim = all({scene("game.conference.expo_room_dead"), puzzles({"conference.expo_room_led"})});
    addPlace(table, "chapter3/conference", all({day, finishedLevel("zorizov"), playing("conference")}),
             {
                 {"", {scene("game.conference.front")}},
                 {"rooftop_main"},
                 {"rooftop_main-done", {scene("game.conference.rooftop_main"), roof}},
                 {"rooftop", {roof}},
                 {"rooftop_gate", {roof}},
                 {"hallway", {downstairs}},
                 {"hallway2", {downstairs, puzzles({"conference.lights"})}},
                 {"expo_room"},
                 {"expo_room_led"},
                 {"innergame", {victim}, intoLevel("conference")},
                 {"innergame-bones", {victim}, intoMinigame("conference", "innergame.bones")},
                 {"innergame-done", {levelDone}},
                 {"expo_room_done", {levelDone, events({"snake.sourceDone", "source.done"})}},
                 {"exit"},
                 {"arrest"},
             });
}

void addChapterThree(Table& table) {
    const Setting day = all(
        {chapter(Chapter::chapter3), introSeen(), asleep(false), places({"devove", "studio", "station", "office"})});
    const Setting withBadge = all({day, items({"PoliceBadge"})});
    const Setting letIn = events({"rivals_attendant.shownBadge"});
    table.push_back({"chapter3", {day, asleep(true)}});
    const Setting zevedoGone = all({events({"station.zevedo_greet", "dialogs.zevedo.station.done",
                                            "station.thermostat.heat", "station.zevedo_left"}),
                                    puzzles({"station.thermostat"})});
    addPlace(table, "chapter3/station", day,
             {{"", {scene("game.station.entrance")}}, {"hallway"}, {"office"}, {"office_desk", {zevedoGone}}});
    addPlace(table, "chapter3/rivals", withBadge,
             {
                 {"", {scene("game.rivals.front")}},
                 {"reception"},
                 {"hallway", {letIn}},
                 {"office", {letIn}},
                 {"after_office", {scene("game.rivals.door"), events({"rivals.razadu.doorLocked"}), letIn}},
             });
    const Setting officeSeen = events({"hospital.zoriz.body", "hospital.zoriz.alarm", "hospital.zoriz.desk",
                                       "hospital.zoriz.table", "hospital.zoriz.done"});
    addPlace(table, "chapter3/hospital", all({withBadge, places({"rivals", "hospital"}), events({"knows_zoriz"})}),
             {
                 {"", {scene("game.hospital.entrance")}},
                 {"zoriz", {scene("game.hospital.zoriz_door")}},
                 {"zoriz_office"},
                 {"front-done", {scene("game.hospital.front"), officeSeen}},
             });
    addConference(table, day);
}

void addChapterFour(Table& table) {
    const Setting day =
        all({chapter(Chapter::chapter4), introSeen(), asleep(false),
             places({"office", "devove", "studio", "station", "hospital", "mansion", "rivals", "conference"})});
    const Setting call = zorevOnSpeaker();
    table.push_back({"chapter4", {day}});
    // Until Zorev's messages the ward knows no mansion, and no taxi leaves it.
    const Setting ward = all({chapter(Chapter::chapter4), introSeen(), asleep(false),
                              places({"office", "devove", "studio", "station", "hospital", "rivals", "conference"}),
                              [](Game& game) { game.maps.stopFastTravel("I can't travel from here"); }});
    const Setting outOfCell = all({call, events({"mental.room.get_me_out", "mental.room.call", "mental.room.huh?",
                                                 "mental.pillow_zipper", "hospital.mental_room.door_unlocked"})});
    const Setting inLab = all({outOfCell, events({"hospital.mental.zorev.hallway"}), puzzles({"mental.lock"}),
                               items({"Hospital.Clothing", "Injection", "Lighter"})});
    addPlace(table, "chapter4/hospital", ward,
             {
                 {"", {scene("game.hospital.mental_room_intro"), phone(false)}},
                 {"mental_room_intro", {phone(false)}},
                 {"mental_room", {phone(false)}},
                 {"mental_hallway", {outOfCell}},
                 {"mental_utility", {outOfCell}},
                 {"mental_lab_lock", {outOfCell}},
                 {"mental_lab_cabinet", {inLab}},
                 {"mental_lab_burner",
                  {inLab, items({"Medicine.Cyan", "Medicine.Yellow", "Medicine.Navy", "Medicine.Green2"})}},
                 {"mental_lab_burner-done",
                  {scene("game.hospital.mental_lab_burner"), outOfCell, puzzles({"mental.lock", "mental.medication"}),
                   events({"mental.cured"})}},
             });

    const Setting living = all({scene("game.mansion.living_room"), events({"mansion.laptop_placed"})});
    const Setting finale = events({"mansion.end.epiphany", "mansion.end.voridu_arrives", "mansion.end.voridu_gun_pre",
                                   "mansion.end.voridu_gun", "mansion.end.it_was_you", "mansion.end.voridu_speaks",
                                   "mansion.end.voridu_dialog", "mansion.end.zorev_punch", "mansion.end.zorev_intro"});
    const Setting played =
        all({events({"mansion.laptop_placed_reaction", "mansion.laptop.skull_laugh", "mansion.innergame"}),
             puzzles({"mansion.laptop"}), finishedLevel("mansion")});
    addPlace(table, "chapter4/mansion", day,
             {
                 {"", {scene("game.mansion.front"), heading(Chapter::ending)}},
                 {"stairs"},
                 {"kitchen"},
                 {"door", {scene("game.mansion.stairs_door"), items({"Finger"}), events({"mansion.chess_box_open"})}},
                 {"bedroom", {events({"mansion.bedroom_door", "mansion.bedroom_arrived"})}},
                 {"living_room", {living}},
                 {"laptop", {living, scene("game.mansion.living_room_laptop")}},
                 {"innergame", {living, playing("mansion")}, intoLevel("mansion")},
                 {"living_room-done", {living, played}},
                 {"living_room_struggle", {living, played, finale}},
             });
}

}

std::vector<Checkpoint> checkpointTable() {
    Table table;
    addChapterOne(table);
    addChapterTwo(table);
    addChapterThree(table);
    const Setting tracking = events({"snake.sourceMode", "snake.sourceDone"});
    table.push_back({"source", {tracking, scene("cellphone.source")}});
    table.push_back({"source/map", {tracking, scene("cellphone.source_map")}});
    table.push_back({"source/identity", {tracking, scene("cellphone.source_identity")}});
    addChapterFour(table);
    table.push_back({"epilogue", {heading(Chapter::epilogue), scene("game.epilogue")}});
    table.push_back({"epilogue_skull", {chapter(Chapter::epilogue), scene("game.epilogue_skull")}});
    table.push_back({"credits", {scene("game.credits")}});
    return table;
}

}
