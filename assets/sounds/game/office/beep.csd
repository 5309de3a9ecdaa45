<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; An old computer clears its throat.
; finish: soft
i "Room"  0    .5  .5 5000 .15
i "Knock" 0    1   .1 7 800 4000 .5
i "Beep"  .005 .17 .5 932 932 .55
</CsScore>
</CsoundSynthesizer>
