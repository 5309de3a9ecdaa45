<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The hero meets the pool.
; finish: soft
i "Console"  0   1.2 .09 .25
i "Triangle" 0   .12 .9 62 36 0
i "Hiss"     .02 .14 .6 2500 9000 .01 3
i "Hiss"     .14 .7  .5 14000 2200 .01 -3
i "Bubbles"  .25 .6  .5 16 64 84
</CsScore>
</CsoundSynthesizer>
