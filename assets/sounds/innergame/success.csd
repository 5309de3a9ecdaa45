<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; A small triumph.
; finish: soft
i "Console"  0   1.5 .12 .3
i "Pulse"    0   .11 .45 74 74 .25 3
i "Pulse"    .11 .11 .45 79 79 .25 3
i "Pulse"    .22 .11 .45 78 78 .25 3
i "Pulse"    .33 .11 .45 81 81 .25 3
i "Pulse"    .44 .2  .45 83 83 .25 2
i "Pulse"    .66 .55 .45 86 86 .25 0
i "Pulse"    .44 .2  .25 79 79 .5 2
i "Pulse"    .66 .55 .25 83 83 .5 0
i "Triangle" 0   .4  .7 50 50 4
i "Triangle" .44 .75 .7 55 55 2
</CsScore>
</CsoundSynthesizer>
