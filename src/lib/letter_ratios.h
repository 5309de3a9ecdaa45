/*
 * Declares the functions that build the letter width tables, anew on each call.
 */
#pragma once

#include "lib/fontbox/font_set.h"

namespace nightfolio {

fontbox::LetterRatios standardRatios();
fontbox::LetterRatios monospacedRatios(double ratio);
fontbox::LetterRatios cursiveRatios();
fontbox::LetterRatios deadRatios();
fontbox::LetterRatios normalRatios();

}
