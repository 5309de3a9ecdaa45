/*
 * Builds the market town's cast from one table of tiles, then moves it by `shift`, so that maps
 * with a differently placed square can share it. Each call returns fresh vectors, which the caller
 * may alter before making people from them.
 */
#include "innergame/townsfolk.h"

namespace nightfolio::innergame {

Townsfolk townsfolk(Point shift) {
    // clang-format off
    Townsfolk people{
        .sellersAndSentries{
            {"merchant1", "malepeasant4.png", {22, 25}, facingUp},
            {"merchant3", "malepeasant4.png", {10, 20}, facingRight},
            {"merchant5", "malepeasant4.png", {26, 13}, facingLeft},
            {"merchant2", "femalepeasant4.png", {14, 25}, facingUp},
            {"merchant4", "femalepeasant4.png", {10, 13}, facingRight},
            {"merchant6", "femalepeasant4.png", {26, 20}, facingLeft},
            {"waitALittleCastleSoldier2", "soldier1.png", {4, 8}},
            {"waitALittleCastleSoldier", "soldier1.png", {15, 9}},
            {"waitALittleCastleSoldier", "soldier1.png", {20, 9}},
            {"waitALittleCastleSoldier", "soldier1.png", {32, 8}},
        },
        .strollers{
            {"priestMessage", "malepeasant3.png", {17, 17}, walkingDown, {}, 800},
            {"femalepeasant1", "femalepeasant1.png", {24, 23}, facingDown, {{24, 23}, {24, 13}, {12, 13}, {12, 23}}},
            {"malepeasant6", "malepeasant6.png", {22, 12}, facingDown, {{22, 12}, {14, 12}}},
            {"malepeasant7", "malepeasant7.png", {21, 31}, facingDown, {{25, 31}, {10, 31}}, 500, 600},
            {"pinkGirl", "femalepeasant6.png", {21, 19}, facingDown,
             {{20, 19}, {20, 17}, {20, 19}, {17, 19}, {17, 18}, {17, 19}}, 500, 1000, 500},
        },
        .lateSentries{
            {"waitALittleCastleSoldier", "soldier1.png", {16, 9}},
            {"waitALittleCastleSoldier", "soldier1.png", {21, 9}},
        },
    };
    // clang-format on
    for (auto* group : {&people.sellersAndSentries, &people.strollers, &people.lateSentries}) {
        for (NPCDefinition& person : *group) {
            // Follows from the path: the four walkers have one; the preacher, though among the
            // strollers, has none and gets false like the merchants.
            person.stopEnabled = !person.path.empty();
            // Start and path must move together. With a shift of {5, 0}, malepeasant7 starts at
            // {26, 31} and his path runs between {30, 31} and {15, 31}.
            person.tile = person.tile + shift;
            for (Tile& point : person.path) point = point + shift;
        }
    }
    return people;
}

}
