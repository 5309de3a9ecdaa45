<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; A wrong answer: a relay closes on two reeds that disagree.
; finish: soft
i "Room"  0    .75 .45 3500 .14
i "Knock" 0    1   .3 7 500 4000 .5
i "Beep"  .005 .48 .6 138 134 1
i "Beep"  .005 .48 .45 147 143 1
i "Knock" .48  1   .2 7 420 3000 .5
</CsScore>
</CsoundSynthesizer>
