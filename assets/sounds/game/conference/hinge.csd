<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The axe bites, the hinge tears, and its pin skitters away.
; finish: effect
i "Room"   0    1.6 .68 5500 .22
i "Swish"  0    .13 .5 500 1700 .8 .4
i "Knock"  .11  1   1 2 640 9000 .5
i "Knock"  .112 1   .5 4 148 4000 .5
i "Thump"  .11  .16 .5 150 70
i "Creak"  .16  .22 .08 4 420 240 90
i "Knock"  .58  1   .18 5 1180 8000 .65
i "Rattle" .72  .28 .1 .02 5 1190 9 26 .15
</CsScore>
</CsoundSynthesizer>
