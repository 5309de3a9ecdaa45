<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; Two brass catches spring, and the leather lid lifts.
; finish: soft
i "Room"  0    .8  .45 5000 .13
i "Knock" 0    1   .8 2 1450 9000 .35
i "Knock" .004 1   .5 9 170 2000 .4
i "Knock" .03  1   .25 2 2300 8000 .35
i "Knock" .11  1   .9 2 1330 9000 .65
i "Knock" .114 1   .5 9 155 2000 .6
i "Knock" .145 1   .25 2 2150 8000 .65
i "Creak" .2   .28 .2 9 420 60 120
i "Swish" .2   .35 .2 400 1100 .5 .5
i "Knock" .5   1   .3 9 120 900 .5
</CsScore>
</CsoundSynthesizer>
