<CsoundSynthesizer>
<CsInstruments>
#include "foley.inc"
</CsInstruments>
<CsScore>
; One notch of the dial; very short, since a spin plays dozens.
; finish: click
i "Room"  0    .13 .3 7000 .05
i "Knock" 0    1   1 2 2050 9000 .5
i "Knock" .002 1   .6 7 690 6000 .5
</CsScore>
</CsoundSynthesizer>
