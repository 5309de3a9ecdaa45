<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A sleeve cuts the air, the fist lands, and a man staggers into the furniture.
; finish: effect
i "Room"   0   1.5 .66 4000 .18
i "Swish"  0   .16 .7 420 1900 .85 .35
i "Knock"  .14 1   1 9 128 4200 .5
i "Thump"  .14 .24 .8 165 52
i "Drop"   .14 .06 1.6 1700 .5
i "Voice"  .19 .26 .7 150 138 92 3 2 .4 .7 1 .12
i "Knock"  .62 1   .45 1 70 900 .65
i "Swish"  .5  .3  .15 1600 700 .4 .65
i "Rattle" .66 .2  .05 .01 6 1700 22 16 .6
</CsScore>
</CsoundSynthesizer>
