<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The card printer draws a blank in and steps its head across it.
; finish: soft
i "Room"   0    1.3 .45 5000 .13
i "Knock"  0    1   .6 7 380 4000 .5
i "Motor"  .03  .25 .4 210 2600 .03 .42
i "Motor"  .32  .16 .4 330 3400 .02 .5
i "Motor"  .52  .16 .4 294 3400 .02 .58
i "Rattle" .32  .36 .16 .16 7 1100 55 55 .1
i "Motor"  .72  .3  .38 180 2200 .04 .5
i "Knock"  1.02 1   .55 7 460 5000 .5
</CsScore>
</CsoundSynthesizer>
