<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; The phone flips open and wakes.
; finish: click
i "Room"  0    .5  .4 6000 .1
i "Swish" 0    .07 .2 2000 4200 .7 .45
i "Knock" .06  1   1 7 720 8000 .45
i "Knock" .078 1   .4 7 1150 7000 .45
i "Beep"  .13  .05 .1 1175 1175 .15
i "Beep"  .19  .09 .1 1760 1760 .15
</CsScore>
</CsoundSynthesizer>
