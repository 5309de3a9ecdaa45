<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A thumb draws the hammer back through both notches as the cylinder turns.
; finish: effect
i "Room"   0    .9  .7 6000 .2
i "Knock"  0    1   .45 2 1750 9000 .5
i "Rattle" .03  .08 .14 .2 2 2500 50 60 .2
i "Knock"  .13  1   1 2 1230 10000 .5
i "Knock"  .132 1   .5 7 430 6000 .5
i "Knock"  .155 1   .3 2 2050 9000 .5
</CsScore>
</CsoundSynthesizer>
