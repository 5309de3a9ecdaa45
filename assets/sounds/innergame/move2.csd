<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; A barrel is shoved one square.
; finish: soft
i "Console"  0   .4  .05 .1
i "Hiss"     0   .22 .45 1500 700 .02 2
i "Triangle" 0   .1  .8 43 47 3
i "Triangle" .11 .14 .8 46 38 0
</CsScore>
</CsoundSynthesizer>
