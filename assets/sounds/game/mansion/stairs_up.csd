<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Old treads in a tall hall, each higher and further off.
; finish: effect
i "Room"  0    3.2 .8 3400 .3
i "Step"  0    1   1 1 78 .42
i "Step"  .42  1   .9 1 86 .5
i "Creak" .52  .32 .1 3 190 34 70
i "Step"  .84  1   .75 1 90 .48
i "Step"  1.27 1   .6 1 98 .57
i "Creak" 1.36 .4  .08 3 230 80 36
i "Step"  1.7  1   .45 1 102 .56
i "Step"  2.14 1   .3 1 110 .65
</CsScore>
</CsoundSynthesizer>
