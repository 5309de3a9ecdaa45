/*
 * Registers a song that the musician sings one line to a key, then the talk that interrupts it.
 * musicianD1 to musicianD6 form rhymed pairs (through and two, cold and foretold, bring and king),
 * musicianD7 breaks off at "from the...", and musicianD8 answers "From the what?", so the keys
 * make sense only in number order. In musicianD10 he recognises the king's ring and says he must
 * change the third line, which is musicianD3 with the good king's cold hearth; rewording or moving
 * that verse spoils the remark.
 */
#include "innergame/dialogs.h"

namespace nightfolio::innergame {
namespace {

// All ten conversations use this portrait, and musicianD10 alone runs to several lines.
constexpr const char* musician = "musician_face.png";

// clang-format off
const RegisterDialogs registered{"dialog.innergame.devove.waterFallMusician", {
    {"musicianD1", {{musician, "O Velderon, my Velderon, by brother's hand torn through..."}}},
    {"musicianD2", {{musician, "One crown there was, one throne there was, but royal heads were two..."}}},
    {"musicianD3", {{musician, "The barns are bare, the bells are dumb, the good king's hearth is cold..."}}},
    {"musicianD4", {{musician, "Yet shall a youth of humble birth arise, as was foretold..."}}},
    {"musicianD5", {{musician, "He'll know not whence he came, nor why, nor what his own hands bring..."}}},
    {"musicianD6", {{musician, "But he shall lay the serpent low, and raise the rightful king..."}}},
    {"musicianD7", {{musician, "And he shall come, and he shall come, all dripping from the... from the..."}}},
    {"musicianD8", {{musician, "Oh, it is hopeless. From the what? Heroes do not drip. I shall never finish this song."}}},
    {"musicianD9", {{musician, "And who might you be, stranger, and why are you in my waterfall?"}}},
    {"musicianD10", {
        {musician, "Wait. That ring on your finger. Hold it up to the light."},
        {musician, "It is King Kenwine's! I played at the feast when it was given to him. Where did you get it?"},
        {musician, "From his own hand? In the dungeon? Then he lives! The king lives!"},
        {musician, "I shall have to change the third line."},
        {musician, "For years we planned to place one of our own near the king. At last we had him: a man in a mask."},
        {musician, "Tonight he went in, and he has not come out. Our spy has vanished, and all our plans with him."},
        {musician, "Odd, that you should come out just when he does not."},
        {musician, "But we must not be seen together. Yar has ears in every hedge."},
        {musician, "Dry yourself, and meet me at my house by the town plaza."},
        {musician, "Ask anyone the way. I am the only musician in town. They have seen to the others."}}},
}};
// clang-format on

}
}
