<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; Someone is at the cottage door.
; finish: soft
i "Console"  0  .85 .06 .15
i "Triangle" 0  .09 1 57 40 -1
i "Hiss"     0  .04 .4 2600 900 .001 -2
i "Triangle" .2 .09 .9 56 40 -1
i "Hiss"     .2 .04 .35 2400 900 .001 -2
i "Triangle" .4 .12 1 58 38 -1
i "Hiss"     .4 .05 .45 2800 800 .001 -2
</CsScore>
</CsoundSynthesizer>
