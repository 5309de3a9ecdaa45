<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The locker is swung to; the whole row hums with it.
; finish: effect
i "Room"   0   1.6 .68 5000 .22
i "Creak"  0   .2  .035 5 640 280 150
i "Swish"  0   .24 .25 300 800 .85 .4
i "Knock"  .21 1   1 4 142 5000 .5
i "Knock"  .22 1   .4 4 93 1500 .7
i "Knock"  .25 1   .6 2 760 8000 .5
i "Rattle" .3  .18 .14 .03 2 1150 26 32 .5
</CsScore>
</CsoundSynthesizer>
