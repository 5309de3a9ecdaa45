<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The letter will not move: two dead knocks on stone.
; finish: click
i "Room"  0   .45 .5 3000 .14
i "Knock" 0   1   1 10 140 1600 .5
i "Thump" 0   .12 .2 170 110
i "Knock" .11 1   .6 10 118 1200 .5
i "Thump" .11 .16 .18 140 85
</CsScore>
</CsoundSynthesizer>
