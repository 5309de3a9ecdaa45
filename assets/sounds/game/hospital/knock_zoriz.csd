<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Three knuckle raps on a consulting-room door.
; finish: effect
i "Room"  0    1.2 .7 4200 .24
i "Knock" 0    1   .85 1 132 2600 .5
i "Knock" .002 1   .4 9 280 3000 .5
i "Knock" .2   1   .75 1 128 2300 .5
i "Knock" .202 1   .35 9 270 3000 .5
i "Knock" .41  1   1 1 135 2900 .5
i "Knock" .412 1   .45 9 290 3000 .5
i "Knock" .43  1   .06 2 1200 4000 .58
</CsScore>
</CsoundSynthesizer>
