<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A bottle goes back on the shelf and nudges its neighbours.
; finish: soft
i "Room"   0    .9  .55 8000 .18
i "Knock"  0    1   .6 3 260 2500 .5
i "Knock"  .004 1   .5 6 1480 5000 .5
i "Knock"  .13  1   .6 6 2150 9000 .6
i "Knock"  .2   1   .3 6 1820 8000 .42
i "Rattle" .27  .15 .14 .03 6 2160 20 36 .1
</CsScore>
</CsoundSynthesizer>
