<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The panel accepts, the magnets let go, and the stand's doors part on compressed air.
; finish: effect
i "Room"  0    2.2 .76 5000 .28
i "Beep"  0    .08 .14 1319 1319 .2
i "Beep"  .1   .14 .14 1976 1976 .2
i "Knock" .25  1   .8 4 124 3000 .5
i "Thump" .25  .2  .4 110 55
i "Swish" .28  .8  .7 6500 2600 .06 .5
i "Motor" .4   1.1 .25 150 1500 .25 .5
i "Knock" 1.45 1   .5 9 84 1000 .25
i "Knock" 1.49 1   .45 9 92 1000 .75
</CsScore>
</CsoundSynthesizer>
