<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; A short drop and a hard landing.
; finish: soft
i "Console"  0  .95 .07 .2
i "Pulse"    0  .38 .16 88 64 .5 5
i "Hiss"     .4 .2  .8 7000 500 .001 -3
i "Triangle" .4 .22 1 57 26 0
i "Pulse"    .4 .07 .4 48 34 .5 0
</CsScore>
</CsoundSynthesizer>
