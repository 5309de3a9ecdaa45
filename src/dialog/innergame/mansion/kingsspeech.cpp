/*
 * Registers the restored king's speech as a single conversation, welcome, whose seven lines build
 * on one another from his return to the closing cheer.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// A different picture from the one prison.cpp also calls king; both constants are local to their
// files, so the names do not clash.
constexpr const char* king = "king_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.mansion.kingsspeech", {
    {"welcome", {
        {king, "People of Velderon! I stand before you, Kenwine the Third, your lawful king by right of birth."},
        {king, "Long I lay in the dark, while another wore my crown and told you what to believe."},
        {king, "But this brave soul has thrown the usurper down. Yar is dead. He was wicked, and he was my brother."},
        {king, "I had the throne, and he had nothing. I never asked what he thought of that. Look well to your brothers."},
        {king, "Hero, you came to us a stranger. From this day you are of the royal family. My daughter insists."},
        {king, "Now open the cellars and ring the bells! A new age begins, and nobody shall work until Thursday!"},
        {king, "Long live Velderon!"}}},
}};
// clang-format on

}
}
