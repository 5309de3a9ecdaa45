<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A zip is tugged, catches, and runs to its end.
; finish: soft
i "Room"   0   1   .42 7000 .1
i "Knock"  0   1   .2 2 2600 7000 .35
i "Rattle" .04 .2  .25 .4 7 1350 60 150 .2
i "Rattle" .31 .4  .35 .5 7 1550 110 260 .2
i "Swish"  .04 .2  .15 2600 4000 .7 .42
i "Swish"  .3  .45 .25 3000 5600 .75 .58
i "Knock"  .72 1   .35 2 2300 7000 .65
</CsScore>
</CsoundSynthesizer>
