<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The push bar takes the weight, and the brushes sweep round the drum wing by wing.
; finish: effect
i "Room"  0   2.8 .76 4500 .3
i "Knock" 0   1   .4 4 150 1500 .35
i "Knock" .01 1   .2 6 840 2500 .35
i "Motor" .05 2.2 .13 44 380 .5 .5
i "Swish" .1  .8  .6 420 1300 .6 .3
i "Knock" .68 1   .45 9 92 700 .4
i "Swish" .75 .8  .7 520 1500 .55 .5
i "Knock" 1.3 1   .4 9 86 700 .58
i "Swish" 1.4 1   .45 1100 380 .4 .7
i "Creak" 1.7 .5  .03 2 760 150 70
i "Knock" 2.1 1   .2 9 80 500 .7
</CsScore>
</CsoundSynthesizer>
