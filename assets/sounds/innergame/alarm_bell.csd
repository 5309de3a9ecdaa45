<CsoundSynthesizer>
<CsInstruments>
#include "console.inc"
</CsInstruments>
<CsScore>
; The palace bell calls out the guard.
; finish: sustained
i "Console"  0    4   .17 .4
i "Pulse"    0    .6  .4 81 81 .5 -3
i "Pulse"    0    .3  .2 96.4 96.4 .25 -4
i "Triangle" 0    .7  .6 66 66 -2
i "Pulse"    .45  .6  .4 77 77 .5 -3
i "Pulse"    .45  .3  .2 92.4 92.4 .25 -4
i "Triangle" .45  .7  .6 62 62 -2
i "Pulse"    1    .6  .4 81 81 .5 -3
i "Pulse"    1    .3  .2 96.4 96.4 .25 -4
i "Triangle" 1    .7  .6 66 66 -2
i "Pulse"    1.45 .6  .4 77 77 .5 -3
i "Pulse"    1.45 .3  .2 92.4 92.4 .25 -4
i "Triangle" 1.45 .7  .6 62 62 -2
i "Pulse"    2    .6  .4 81 81 .5 -3
i "Pulse"    2    .3  .2 96.4 96.4 .25 -4
i "Triangle" 2    .7  .6 66 66 -2
i "Pulse"    2.45 1.1 .4 77 77 .5 -3
i "Pulse"    2.45 .4  .2 92.4 92.4 .25 -4
i "Triangle" 2.45 1.2 .6 62 62 -2
</CsScore>
</CsoundSynthesizer>
