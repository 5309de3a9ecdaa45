<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The hero is undone: a blow, and a tune that loses heart.
; finish: soft
i "Console"  0    2.3 .14 .3
i "Hiss"     0    .2  .5 6000 500 .001 -2
i "Pulse"    .15  .2  .45 76 76 .25 3
i "Pulse"    .37  .2  .45 72 72 .25 3
i "Pulse"    .59  .2  .45 74 74 .25 3
i "Pulse"    .81  .28 .45 70 70 .25 3
i "Pulse"    1.12 .85 .45 69 68.6 .25 0
i "Pulse"    1.12 .85 .22 60 59.6 .5 0
i "Triangle" .15  .42 .8 45 45 4
i "Triangle" .59  .5  .8 46 46 4
i "Triangle" 1.12 .9  .8 33 33 2
</CsScore>
</CsoundSynthesizer>
