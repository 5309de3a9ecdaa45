<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; Old stone grinds aside and settles.
; finish: soft
i "Console"  0   1   .09 .2
i "Hiss"     0   .26 .5 520 760 .03 4
i "Hiss"     .22 .26 .55 600 860 .03 4
i "Pulse"    0   .5  .25 31 34 .125 5
i "Triangle" .48 .22 1 48 28 -1
i "Hiss"     .48 .26 .55 1800 300 .001 -3
</CsScore>
</CsoundSynthesizer>
