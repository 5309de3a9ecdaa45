<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The latch lifts and a thin steel door shivers open.
; finish: effect
i "Room"  0   1.5 .68 5000 .22
i "Knock" 0   1   .6 2 900 7000 .5
i "Knock" .09 1   .8 2 680 7000 .5
i "Knock" .1  1   .55 4 156 3000 .5
i "Creak" .2  .5  .045 5 640 110 300
i "Swish" .2  .5  .15 300 700 .5 .4
i "Knock" .74 1   .2 4 172 1400 .3
</CsScore>
</CsoundSynthesizer>
