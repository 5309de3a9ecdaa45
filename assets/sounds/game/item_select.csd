<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A fingertip lifts something in the briefcase.
; finish: click
i "Room"  0    .35 .4 5000 .1
i "Swish" 0    .07 .25 1800 3400 .5 .5
i "Knock" .03  1   .7 9 310 3000 .5
i "Knock" .035 1   .4 7 900 5000 .5
i "Chime" .035 .22 .1 81 .3 .5
</CsScore>
</CsoundSynthesizer>
