/*
 * Registers the balcony talk under two keys that read as one scene: PB_Phase1 breaks off at a
 * noise, and PB_Phase2 explains it as the intruder alarm and sends the player through the tower
 * door.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// Speaks in both phases; the telescope line belongs to the narrator instead.
constexpr const char* princess = "princess_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.princess_balcony", {
    {"PB_Phase1", {
        {princess, "You are late. The sun has been setting for an hour, just to oblige you."},
        {princess, "Still, I hoped you would come. I have no one else in this castle to talk to."},
        {princess, "My uncle is busy with his celebrations. He has ordered fireworks in the shape of himself."},
        {princess, "There is something I must tell you. I think that he... Hush! Did you hear that?"}}},
    {"PB_Phase2", {
        {princess, "The intruder alarm! Someone has sneaked into the castle. Someone else, I mean."},
        {princess, "If they find you here they will never believe that. Quick, through the tower door, and hide!"}}},
    {"telescope", {{narrator, "I can see my farm from here. There is a light on. I live alone."}}},
}};
// clang-format on

}
}
