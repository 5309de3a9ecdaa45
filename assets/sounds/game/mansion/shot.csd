<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; One pistol shot indoors: the crack, the blow, the hall's answer, a trembling chandelier.
; finish: effect
i "Room"   0   3   .85 4200 .5
i "Drop"   0   .07 5 2600 .5
i "Drop"   0   .16 5 800 .5
i "Crack"  0   .22 1.6 .5
i "Thump"  0   .32 1.1 190 42
i "Peal"   0   1.1 1.7 9000 .002 .5
i "Knock"  0   1   .6 2 900 9000 .5
i "Peal"   .09 2   .5  1200 .03 .7
i "Rattle" .25 .9  .03 .004 6 2700 14 7 .8
</CsScore>
</CsoundSynthesizer>
