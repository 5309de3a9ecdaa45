<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The hero bounces off a ledge.
; finish: soft
i "Console"  0   .45 .08 .2
i "Triangle" 0   .06 1 62 45 5
i "Triangle" .06 .17 1 50 79 0
i "Pulse"    .06 .13 .15 62 91 .5 -1
</CsScore>
</CsoundSynthesizer>
