<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The steel door leans out of its frame and falls flat.
; finish: effect
i "Room"   0   2.8 .8 3600 .3
i "Creak"  0   .3  .06 4 190 30 90
i "Swish"  .05 .3  .4 150 480 .85 .5
i "Knock"  .3  1   1 4 58 3200 .5
i "Knock"  .31 1   .6 4 131 6000 .4
i "Thump"  .3  .6  .9 88 36
i "Knock"  .47 1   .4 4 66 2000 .58
i "Knock"  .58 1   .18 4 71 1600 .5
i "Rattle" .4  .5  .15 .02 2 900 16 10 .8
i "Patter" .4  .7  .2 50 1200 5000 0
</CsScore>
</CsoundSynthesizer>
