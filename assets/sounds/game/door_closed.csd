<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; An office door: the hinge, the latch riding up, the slam, the bolt, a rattle.
; finish: effect
i "Room"  0    1.6  .58 4500 .22
i "Creak" 0    .48  .1  1 210 55 130
i "Swish" .1   .5   .25 180 420 .8 .5
i "Knock" .47  1    .16 2 1500 6000 .6
i "Knock" .52  1    1   1 72   1500 .5
i "Knock" .528 1    .5  3 118  2600 .45
i "Knock" .575 1    .45 2 1180 8000 .6
i "Knock" .61  1    .15 1 96   1800 .5
i "Knock" .66  1    .06 2 1320 5000 .6
</CsScore>
</CsoundSynthesizer>
