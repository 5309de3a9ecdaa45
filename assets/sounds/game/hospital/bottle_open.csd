<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The cork squeaks and pops, and a measure glugs out.
; finish: soft
i "Room"   0   1.3 .55 6500 .17
i "Creak"  0   .16 .3 7 900 260 520
i "Thump"  .18 .06 .6 620 330
i "Knock"  .18 1   .2 6 1350 4000 .5
i "Plink"  .45 .1  .4 310 .5
i "Plink"  .58 .09 .45 370 .52
i "Plink"  .7  .09 .4 430 .5
i "Plink"  .81 .08 .3 520 .54
i "Patter" .48 .5  .5 55 800 2600 .8
i "Swish"  .45 .6  .07 1700 2800 .4 .52
</CsScore>
</CsoundSynthesizer>
